#pragma once

#include "state/faces.h"

#include <QStringView>
#include <array>

// One line Porun says, with the face he says it with: the eyes and mouth
// (kept afterwards), the eye frame and the blush shown while it is typed.
// "＠" stands for the user's name and "\" for a line break.
struct Line {
    face::Eyes eyes;
    face::Mouth mouth;
    face::EyeFrame frame;
    bool blush;
    QStringView text;
};

// The lines of each conversation, by topic.
namespace lines {

using namespace face;

// The first meeting, when the user has typed a name.
constexpr Line NameHeard{PlainEyes, FlatMouth, Shut, false, u"＠か・・・"};
constexpr Line NameRemembered{PlainEyes, Smile, Cheerful, false, u"しっかり覚えたぜ！\\ヨロシクな ＠！"};
// Now and then while he waits for the name.
constexpr std::array<Line, 2> NagForName = {{
    {TroubledEyes, FlatMouth, Open, false, u"なー\\まだぁ？"},
    {CrossEyes, FlatMouth, Open, false, u"なんだよ\\名前、教えたくないのかよ？"},
}};

} // namespace lines
