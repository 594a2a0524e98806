// Registers the built-in room pictures.
#include "painters.h"
#include "paint_kit.h"
#include "room_back.h"
#include "room_parts.h"
#include "room_plan.h"
#include "sky.h"

namespace porun::assets {

void addRoomPainters(PainterTable& t)
{
    t.pictures["back"] = [](const AssetSpec&, Studio& s) { return s.room(); };
    t.pictures["door"] = [](const AssetSpec&, Studio& s) {
        // The open-door frame starts from the room painted with its door open, cropped to the door
        // rectangle. The painter is then shifted so that doorView(), which is in room coordinates,
        // lands on the crop.
        QImage open = paintRoom(true).copy(plan::door);
        QPainter p(&open);
        p.translate(-plan::door.topLeft());
        fillPath(p, doorView(), keyColor()); // without antialiasing: hard edges against the key
        p.end();
        // Two frames: first the door area of the studio's room, then the open door with its
        // outside view in the key colour.
        return stackFrames({s.room().copy(plan::door), open});
    };
    t.pictures["scene"] = [](const AssetSpec& entry, Studio&) {
        std::vector<QImage> frames;
        // Twelve frames ordered by weather, then by band, so frame index = weather * 4 + band. For
        // example, weather 1 with band 2 is frame 6. Every frame has the entry's width and frame
        // height.
        for (int weather = 0; weather < 3; ++weather)
            for (int band = 0; band < 4; ++band)
                frames.push_back(paintSky(band, weather, QSize(entry.width, entry.frameHeight)));
        return stackFrames(frames);
    };
    t.pictures["shutters"] = [](const AssetSpec&, Studio&) {
        return stackFrames({paintShutters(false), paintShutters(true)});
    };
    t.pictures["coat"] = [](const AssetSpec&, Studio&) {
        return stackFrames({paintCoatRack(false), paintCoatRack(true)});
    };
    t.pictures["clothes"] = [](const AssetSpec&, Studio& s) { return paintClothesOnFloor(s.roomPatch(plan::clothes)); };
    t.pictures["shoes"] = [](const AssetSpec&, Studio&) { return paintBoots(); };
}

} // namespace porun::assets
