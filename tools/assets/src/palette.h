#pragma once

#include <QColor>

// The one palette every picture is painted from: warm, limited, and bright
// enough that the night darkening (every byte minus 50) keeps it readable.
namespace porun::assets {

// A cel-shaded colour: flat base, one shadow step, one light step.
struct Tone {
    QColor base;
    QColor shade;
    QColor light;
};

namespace ink {
constexpr QColor line{74, 44, 40};         // outlines
constexpr QColor lineSoft{120, 78, 62};    // inner lines, folds
constexpr QColor white{255, 252, 244};
constexpr QColor eyeDark{60, 40, 48};
constexpr QColor blush{246, 150, 150};
constexpr QColor mouthIn{170, 64, 70};
constexpr QColor tongue{236, 120, 120};
constexpr QColor sparkle{255, 246, 170};
constexpr QColor snore{120, 150, 210};     // the z of a sleeper
} // namespace ink

namespace tone {
constexpr Tone skin{{255, 226, 200}, {242, 188, 162}, {255, 242, 228}};
constexpr Tone hair{{226, 112, 58}, {178, 72, 44}, {250, 170, 104}};
constexpr Tone wetHair{{204, 96, 50}, {160, 62, 40}, {236, 150, 96}};
constexpr Tone ahoge{{238, 128, 66}, {190, 84, 48}, {252, 182, 116}}; // the antenna tuft, a shade brighter than the hair
constexpr Tone iris{{64, 158, 148}, {36, 104, 108}, {160, 226, 206}};
constexpr Tone coat{{74, 96, 156}, {52, 66, 116}, {112, 138, 192}};    // the long travel coat, his alone
constexpr Tone jacket{{58, 124, 96}, {40, 92, 72}, {96, 166, 128}};   // the short indoor jacket, his alone
constexpr Tone trim{{232, 184, 82}, {184, 132, 52}, {252, 222, 150}};
constexpr Tone shirt{{252, 244, 226}, {218, 202, 182}, {255, 255, 248}};
constexpr Tone ribbon{{210, 68, 64}, {160, 44, 48}, {240, 120, 110}};
constexpr Tone trousers{{98, 86, 100}, {74, 64, 80}, {132, 120, 134}};
constexpr Tone pajama{{176, 202, 236}, {132, 160, 206}, {214, 230, 250}}; // his night clothes alone
constexpr Tone steel{{172, 182, 198}, {120, 130, 152}, {226, 232, 240}};
constexpr Tone brass{{220, 172, 80}, {170, 122, 52}, {250, 216, 142}};
constexpr Tone clasp{{236, 196, 96}, {190, 142, 58}, {255, 232, 164}};
constexpr Tone glove{{244, 244, 248}, {206, 208, 220}, {255, 255, 255}};
constexpr Tone boots{{136, 86, 58}, {100, 62, 44}, {172, 120, 82}};    // a leather the room's wood never matches
constexpr Tone sock{{246, 240, 232}, {208, 198, 190}, {255, 255, 255}};
constexpr Tone towel{{250, 250, 244}, {206, 212, 222}, {255, 255, 255}};

constexpr Tone wood{{176, 116, 70}, {138, 86, 54}, {206, 150, 98}};
constexpr Tone woodDark{{134, 84, 56}, {104, 62, 44}, {166, 112, 76}};
constexpr Tone woodPale{{214, 166, 112}, {184, 134, 86}, {236, 196, 144}};
constexpr Tone wall{{238, 220, 184}, {220, 196, 156}, {248, 236, 208}};
constexpr Tone wallSide{{222, 198, 160}, {200, 174, 136}, {236, 216, 184}};
constexpr Tone floor{{196, 140, 88}, {170, 116, 72}, {218, 166, 110}};
constexpr Tone quilt{{224, 120, 96}, {186, 88, 74}, {246, 164, 132}};
constexpr Tone quiltAlt{{238, 196, 112}, {204, 158, 82}, {250, 222, 156}};
constexpr Tone linen{{250, 244, 232}, {220, 208, 196}, {255, 255, 250}};
constexpr Tone rug{{132, 150, 110}, {104, 120, 88}, {170, 186, 140}};
constexpr Tone glass{{170, 214, 226}, {120, 170, 190}, {226, 246, 250}};
constexpr Tone leaf{{112, 168, 84}, {80, 126, 64}, {164, 206, 120}};
constexpr Tone cat{{246, 236, 222}, {214, 196, 180}, {255, 250, 240}};
constexpr Tone catPatch{{224, 150, 80}, {186, 112, 60}, {246, 188, 120}};
constexpr Tone stone{{176, 170, 160}, {140, 134, 126}, {210, 206, 196}};
constexpr Tone paleBlue{{178, 204, 238}, {134, 162, 208}, {216, 232, 250}}; // things, not his night clothes
constexpr Tone navy{{70, 84, 150}, {50, 60, 112}, {108, 124, 186}};
constexpr Tone potion{{150, 110, 200}, {112, 78, 160}, {200, 170, 240}};
} // namespace tone

} // namespace porun::assets
