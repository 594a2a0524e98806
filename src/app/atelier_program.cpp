/*
 * Builds the atelier from the folders and its window, then creates the atelier's timers.
 */
#include "atelier_program.h"

#include "main_timers.h"

AtelierProgram::AtelierProgram(Platform& platform, const AtelierFolders& folders,
                               const std::function<void(Atelier&, Form1&)>& beforeControls)
    : atelier(platform, folders), form(atelier, beforeControls)
{
    CreateTimers(atelier);
}
