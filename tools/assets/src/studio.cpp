/*
 * Builds, once, the table of every picture and sound painter keyed by asset name. Through Studio,
 * picture painters share one lazily painted room image. paintPicture looks up a painter and
 * converts its output to RGB32, and writePicture saves an image as BMP.
 */
#include "studio.h"

#include "painters.h"
#include "room_back.h"

#include <algorithm>

namespace porun::assets {

const QImage& Studio::room()
{
    // The room is painted on first use, and later calls on the same Studio reuse it.
    if (room_.isNull())
        room_ = paintRoom();
    return room_;
}

QImage Studio::roomPatch(const QRect& r)
{
    const QImage& whole = room();
    QImage patch(r.size(), QImage::Format_RGB32);
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            patch.setPixel(x, y, whole.pixel(std::clamp(r.left() + x, 0, whole.width() - 1),
                                             std::clamp(r.top() + y, 0, whole.height() - 1)));
    return patch;
}

const PainterTable& painters()
{
    // A function-local static: it is built on the first call, with the adders run in this order.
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

QImage paintPicture(const AssetSpec& entry, Studio& studio)
{
    const auto it = painters().pictures.find(entry.name);
    return it == painters().pictures.end() ? QImage()
                                           : it->second(entry, studio).convertToFormat(QImage::Format_RGB32);
}

bool writePicture(const QImage& image, const QString& path) { return image.save(path, "BMP"); }

} // namespace porun::assets
