#pragma once

#include <QIcon>
#include <QString>

// The window's icon: the sizes painted beside the program in `icons/`, read
// only when the window system asks for them. The largest size is left to
// the desktop entry's theme icon: a window never shows its icon that big.
QIcon LoadAppIcon(const QString& appDir);
