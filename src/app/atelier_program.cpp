#include "atelier_program.h"

#include "main_timers.h"

AtelierProgram::AtelierProgram(Platform& platform, const QString& appDir) : atelier(platform, appDir), form(atelier)
{
    CreateTimers(atelier);
}
