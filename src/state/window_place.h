#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the main window stands on the desktop. Places are kept in twips
// (1/1440 inch), 15 to a pixel, as WinL and WinT store them.
namespace windowplace {

inline constexpr int kTwipsPerPixel = 15;

// The window centred on the first of the screen areas, in twips.
QPoint Centred(QSize window, const QList<QRect>& areas);
// `place` (twips) when the whole window of outer size `window` lies there
// on one of the screen areas (pixels), else the centred place.
QPoint KeptOnScreen(QPoint place, QSize window, const QList<QRect>& areas);

} // namespace windowplace
