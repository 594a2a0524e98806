#pragma once

#include "studio.h"

// Each group of painters registers its pictures and sounds by name.
namespace porun::assets {

void addRoomPainters(PainterTable& t);
void addItemPainters(PainterTable& t);
void addSeasonalPainters(PainterTable& t);
void addCloseUpPainters(PainterTable& t);
void addWalkingPainters(PainterTable& t);
void addBedPastimePainters(PainterTable& t);
void addReadingPainters(PainterTable& t);
void addWindowPastimePainters(PainterTable& t);
void addAlchemyPainters(PainterTable& t);
void addMealPainters(PainterTable& t);
void addInterfacePainters(PainterTable& t);
void addSounds(PainterTable& t);

} // namespace porun::assets
