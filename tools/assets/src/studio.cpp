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
        return t;
    }();
    return table;
}

} // namespace porun::assets
