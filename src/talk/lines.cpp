#include "lines.h"

#include "life/atelier.h"
#include "render/balloon.h"
#include "render/closeup.h"

namespace {

void setFaces(Atelier& a, const Line& line)
{
    if (line.eye != Eye::Keep)
        a.g.EyeFace = int(line.eye);
    if (line.mouth != Mouth::Keep)
        a.g.MouthFace = int(line.mouth);
}

void typeLine(Atelier& a, const Line& face, const QString& text, int mode)
{
    if (face.frame != NoRedraw)
        Draw_Porun(a, face.frame);
    if (face.blush != Blush::Off)
        Draw_Porun_Cheek(a, true);
    ShowMsg(a, text, mode);
    if (face.frame > Open)
        Draw_Porun(a, Open);
    if (face.blush == Blush::During)
        Draw_Porun_Cheek(a, false);
}

} // namespace

void SayLine(Atelier& a, const Line& face, const QString& text, int mode)
{
    setFaces(a, face);
    typeLine(a, face, text, mode);
}

void SayLine(Atelier& a, const Line& line, int mode) { SayLine(a, line, QString::fromUtf16(line.text), mode); }

void PutOnFace(Atelier& a, const Line& face)
{
    setFaces(a, face);
    if (face.frame != NoRedraw)
        Draw_Porun(a, face.frame);
    if (face.blush != Blush::Off)
        Draw_Porun_Cheek(a, true);
}

void SayAll(Atelier& a, std::span<const Line> lines, int mode)
{
    for (const Line& line : lines)
        SayLine(a, line, mode);
}

bool SayAfresh(Atelier& a, const Line& face, const QString& text)
{
    setFaces(a, face);
    if (text == a.balloon.LastLine)
        return false;
    typeLine(a, face, text, 0);
    return true;
}
