#pragma once

#include <QString>
#include <span>

class Atelier;

// One thing Porun says, with the face he says it with. The faces are those
// of the close-up: the eye expressions of EyeFace (the sleepy forms 4 to 6
// are set only when he is woken) and the mouth of MouthFace.
enum class Eye : int { Keep = 0, Plain = 1, Troubled = 2, Cross = 3 };
enum class Mouth : int { Keep = 0, Smile = 1, Plain = 3 };
// Eye frames of the eye sheet; NoRedraw leaves the eyes as they are drawn
// (a new EyeFace then shows at the next blink).
enum EyeFrame : int { NoRedraw = -1, Open = 0, HalfShut = 1, Shut = 2, Cheerful = 3, Squeezed = 4 };
// During: the blush is on while the line is typed; Stays: it is turned on
// and left on.
enum class Blush { Off, During, Stays };

struct Line {
    Eye eye = Eye::Keep;
    Mouth mouth = Mouth::Keep;
    int frame = NoRedraw;
    Blush blush = Blush::Off;
    const char16_t* text = u"";
};

// Says the line: sets the faces the line names, draws its eye frame and the
// blush, types it in the balloon (mode 0 also makes it LastLine), then puts
// the eyes back to frame 0 after any other frame and takes a During blush
// away. EyeFace and MouthFace keep their new values.
void Say(Atelier& a, const Line& line, int mode);
// The same for a line whose text is built from data.
void Say(Atelier& a, const Line& face, const QString& text, int mode);
// Says the lines one after the other.
void SayAll(Atelier& a, std::span<const Line> lines, int mode);

// Puts on the line's face without saying anything: the faces, its eye
// frame and the blush (which then stays).
void PutOnFace(Atelier& a, const Line& face);

// Talk_say: a line of Porun's own topics, never the same one twice in a row.
// The faces are set first; if the text is LastLine nothing is shown and
// false is returned; otherwise the line is said with mode 0.
bool SayAfresh(Atelier& a, const Line& face, const QString& text);
inline bool SayAfresh(Atelier& a, const Line& line) { return SayAfresh(a, line, QString::fromUtf16(line.text)); }
