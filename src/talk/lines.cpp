/*
 * Carries Lines out on the close-up. setFaces writes EyeFace and MouthFace for each part not
 * marked Keep. typeLine draws the frame and blush, awaits ShowMsg, then restores them. SayAfresh
 * skips the typing when the text equals the balloon's LastLine.
 */
#include "lines.h"

#include "render/balloon.h"
#include "render/closeup.h"
#include "render/stage.h"

namespace {

void setFaces(AtelierCore& a, const Line& line)
{
    if (line.eye != Eye::Keep)
        a.g.EyeFace = int(line.eye);
    if (line.mouth != Mouth::Keep)
        a.g.MouthFace = int(line.mouth);
}

Task<> typeLine(Stage& a, const Line& face, const QString& text, int mode)
{
    if (face.frame != NoRedraw)
        Draw_Porun(a, face.frame);
    if (face.blush != Blush::Off)
        Draw_Porun_Cheek(a, true);
    co_await ShowMsg(a, text, mode);
    // NoRedraw (-1) and Open need no restore; any later frame returns to Open.
    if (face.frame > Open)
        Draw_Porun(a, Open);
    if (face.blush == Blush::During)
        Draw_Porun_Cheek(a, false);
}

} // namespace

Task<> SayLine(Stage& a, const Line& face, const QString& text, int mode)
{
    setFaces(a.core, face);
    co_await typeLine(a, face, text, mode);
}

Task<> SayLine(Stage& a, const Line& line, int mode) { co_await SayLine(a, line, QString::fromUtf16(line.text), mode); }

void PutOnFace(Stage& a, const Line& face)
{
    setFaces(a.core, face);
    if (face.frame != NoRedraw)
        Draw_Porun(a, face.frame);
    if (face.blush != Blush::Off)
        Draw_Porun_Cheek(a, true);
}

Task<> SayAll(Stage& a, std::span<const Line> lines, int mode)
{
    for (const Line& line : lines)
        co_await SayLine(a, line, mode);
}

// The faces change even when the line is skipped.
Task<bool> SayAfresh(Stage& a, const Line& face, const QString& text)
{
    setFaces(a.core, face);
    if (text == a.balloon.LastLine)
        co_return false;
    co_await typeLine(a, face, text, 0);
    co_return true;
}
