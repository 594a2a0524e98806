#pragma once

#include "form1.h"
#include "life/atelier.h"

// One running program: the atelier with its timers wired to their ticks, and
// its main window, installed as the atelier's screen.
class AtelierProgram {
public:
    AtelierProgram(Platform& platform, const QString& appDir);

    Atelier atelier;
    Form1 form;
};
