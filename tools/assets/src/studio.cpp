#include "studio.h"

#include "painters.h"
#include "room_back.h"

namespace porun::assets {

const QImage& Studio::room()
{
    if (room_.isNull())
        room_ = paintRoom();
    return room_;
}

const PainterTable& painters()
{
    static const PainterTable table = [] {
        PainterTable t;
        addRoomPainters(t);
        addWalkingPainters(t);
        addCloseUpPainters(t);
        addItemPainters(t);
        addSeasonalPainters(t);
        addBedPastimePainters(t);
        addReadingPainters(t);
        addWindowPastimePainters(t);
        addAlchemyPainters(t);
        addMealPainters(t);
        addInterfacePainters(t);
        addSounds(t);
        return t;
    }();
    return table;
}

} // namespace porun::assets
