#pragma once

#include <QPixmap>
#include <QString>

// The icon the desktop's icon theme shows for a file of this type, 32 x 32;
// a null pixmap when the desktop has none for it.
QPixmap fileIcon(const QString& path);
