#pragma once

#include "form1.h"
#include "life/atelier.h"

// One running program: the atelier with its timers wired to their ticks, and
// its main window, installed as the atelier's screen. `beforeControls` runs
// on the bare window before its views and controls are made.
class AtelierProgram {
public:
    AtelierProgram(Platform& platform, const AtelierFolders& folders,
                   const std::function<void(Atelier&, Form1&)>& beforeControls = {});

    Atelier atelier;
    Form1 form;
};
