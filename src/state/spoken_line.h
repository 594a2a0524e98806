#pragma once

#include "faces.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

// What Porun says, as plain data; talk/lines.h brings these names into its
// own use and says them.
namespace speech {

// One thing Porun says, with the face he says it with. The faces are those
// of the close-up (faces.h): the eye expressions of EyeFace (the sleepy
// forms are set only when he is woken) and the mouth of MouthFace; Keep
// leaves the face as it is.
enum class Eye : int { Keep = 0, Plain = face::PlainEyes, Troubled = face::TroubledEyes, Cross = face::CrossEyes };
enum class Mouth : int { Keep = 0, Smile = face::Smile, Plain = face::FlatMouth };
// Eye frames of the eye sheet; NoRedraw leaves the eyes as they are drawn
// (a new EyeFace then shows at the next blink).
inline constexpr int NoRedraw = -1;
using face::Cheerful;
using face::HalfShut;
using face::Open;
using face::Shut;
inline constexpr int Squeezed = face::SqueezedShut;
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

// A few lines said one after the other, held in place so that a table of
// them can be a constant.
struct LineRun {
    static constexpr std::size_t kMost = 3;
    std::array<Line, kMost> held{};
    std::size_t count = 0;

    constexpr LineRun() = default;
    constexpr LineRun(std::initializer_list<Line> said)
    {
        for (const Line& line : said)
            held.at(count++) = line; // more than kMost cannot be a constant
    }
    constexpr std::span<const Line> all() const { return {held.data(), count}; }
};

} // namespace speech
