#include "say_line.h"

#include "life/atelier.h"
#include "render/balloon.h"
#include "render/closeup.h"

void SayLine(Atelier& a, int eyeFace, int mouthFace, int eyeFrame, const QString& line, int mode, bool blush)
{
    a.g.EyeFace = eyeFace;
    a.g.MouthFace = mouthFace;
    Draw_Porun(a, eyeFrame);
    if (blush)
        Draw_Porun_Cheek(a, true);
    ShowMsg(a, line, mode);
    if (eyeFrame != 0)
        Draw_Porun(a, 0);
    if (blush)
        Draw_Porun_Cheek(a, false);
}
