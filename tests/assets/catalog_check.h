#pragma once

#include "catalog.h"

#include <QString>
#include <QStringList>
#include <vector>

// Whether a data folder holds every entry of a list as listed: each picture
// readable at the listed size, each sound a WAV file. One line per entry that
// is missing or otherwise, naming it; empty when all is as listed.
QStringList catalogFaults(const QString& folder, const std::vector<porun::assets::AssetSpec>& entries);
