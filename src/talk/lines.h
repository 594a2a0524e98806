#pragma once

#include "platform/task.h"
#include "state/spoken_line.h"

#include <QString>
#include <array>
#include <span>

class Stage;

using speech::Blush;
using speech::Eye;
using speech::Line;
using speech::Mouth;
using speech::NoRedraw;
using speech::Squeezed;
using face::Cheerful;
using face::HalfShut;
using face::Open;
using face::Shut;

// Says the line: sets the faces the line names, draws its eye frame and the
// blush, types it in the balloon (mode 0 also makes it LastLine), then puts
// the eyes back to frame 0 after any other frame and takes a During blush
// away. EyeFace and MouthFace keep their new values.
Task<> SayLine(Stage& a, const Line& line, int mode);
// The same for a line whose text is built from data.
Task<> SayLine(Stage& a, const Line& face, const QString& text, int mode);
// Says the lines one after the other.
Task<> SayAll(Stage& a, std::span<const Line> lines, int mode);

// Puts on the line's face without saying anything: the faces, its eye
// frame and the blush (which then stays).
void PutOnFace(Stage& a, const Line& face);

// Talk_say: a line of Porun's own topics, never the same one twice in a row.
// The faces are set first; if the text is LastLine nothing is shown and
// false is returned; otherwise the line is said with mode 0.
Task<bool> SayAfresh(Stage& a, const Line& face, const QString& text);
inline Task<bool> SayAfresh(Stage& a, const Line& line)
{
    co_return co_await SayAfresh(a, line, QString::fromUtf16(line.text));
}

// The lines of the first meeting, when the user has typed a name, and now
// and then while he waits for it.
namespace lines {
inline constexpr Line NameHeard{Eye::Plain, Mouth::Plain, Shut, Blush::Off, u"＠か・・・"};
inline constexpr Line NameRemembered{Eye::Plain, Mouth::Smile, Cheerful, Blush::Off, u"しっかり覚えたぜ！\\ヨロシクな ＠！"};
inline constexpr std::array<Line, 2> NagForName = {{
    {Eye::Troubled, Mouth::Plain, Open, Blush::Off, u"なー\\まだぁ？"},
    {Eye::Cross, Mouth::Plain, Open, Blush::Off, u"なんだよ\\名前、教えたくないのかよ？"},
}};
} // namespace lines
