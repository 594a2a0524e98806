/*
 * Sets the face and shows the line's frame and blush while ShowMsg types the text, then puts the
 * eyes back to Open and removes the blush.
 */
#include "say_line.h"

#include "app/atelier.h"
#include "render/balloon.h"
#include "render/closeup.h"

void SayLine(Atelier& a, const Line& line, int mode)
{
    a.g.EyeFace = line.eyes;
    a.g.MouthFace = line.mouth;
    Draw_Porun(a, line.frame);
    if (line.blush)
        Draw_Porun_Cheek(a, true);
    ShowMsg(a, line.text.toString(), mode);
    if (line.frame != face::Open)
        Draw_Porun(a, face::Open);
    if (line.blush)
        Draw_Porun_Cheek(a, false);
}
