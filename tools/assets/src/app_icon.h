#pragma once

#include <QImage>
#include <QString>

// The program's icon: Porun's face on a round badge, with a transparent
// corner, painted at any size from the close-up's drawing.
namespace porun::assets {

// The sizes of the icon theme's folders.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// The icon at `size` × `size` pixels, ARGB.
QImage paintAppIcon(int size);

// Writes THEME_ROOT/hicolor/NxN/apps/porun-atelier.png for every size;
// false when a file cannot be written.
bool writeIconTheme(const QString& themeRoot);

} // namespace porun::assets
