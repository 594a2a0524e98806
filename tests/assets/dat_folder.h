#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// Reading the generated data folder in tests.
namespace dat {

QString path(const char* name);

// The picture of that name (null when missing or unreadable).
QImage picture(const char* name);

// Frame f of a picture whose frames of height h are stacked vertically.
QImage frame(const QImage& sheet, int h, int f);

bool isKey(QRgb c);

// How many pixels of `image` are the key colour.
int keyCount(const QImage& image);

// The share (0 to 1) of the pixels on the outer edge of `image` that equal
// the same pixels of `room` at `at`.
double borderMatch(const QImage& image, const QImage& room, QPoint at);

} // namespace dat
