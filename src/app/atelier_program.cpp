#include "atelier_program.h"

#include "main_timers.h"

AtelierProgram::AtelierProgram(Platform& platform, const QString& appDir,
                               const std::function<void(Atelier&, Form1&)>& beforeControls)
    : atelier(platform, appDir), form(atelier, beforeControls)
{
    CreateTimers(atelier);
}
