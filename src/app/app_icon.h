#pragma once

#include <QIcon>
#include <QString>

// The program's icon: the installed icon theme's "porun-atelier" when the
// desktop has it, else the sizes painted beside the program in `icons/`.
QIcon LoadAppIcon(const QString& appDir);
