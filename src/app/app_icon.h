#pragma once

#include <QIcon>
#include <QString>

// The window's icon: the sizes painted beside the program in `icons/`. The
// largest is left to the desktop entry's theme icon: a window never shows
// its icon that big, and every size given is decoded for the window. A
// program installed for the whole system has its icon in the icon theme only.
QIcon LoadAppIcon(const QString& appDir);
