/*
 * Decodes every picture the room is built from into the stage's Room and remembers only the first
 * name that fails to decode. The blank drawing surfaces are made only when nothing failed. Sheets
 * that hold two frames one above the other are cut in half by splitPair.
 */
#include "built_in_pictures.h"

#include "stage.h"
#include "platform/picture.h"
#include "state/items.h"

namespace {

// Splits a sheet of two frames stacked vertically.
void splitPair(const QImage& sheet, std::array<QImage, 2>& frames)
{
    // Integer halving: a sheet of odd height loses its last row. For example, 77 rows give two
    // frames of 38 rows each.
    const int h = sheet.height() / 2;
    frames[0] = sheet.copy(0, 0, sheet.width(), h);
    frames[1] = sheet.copy(0, h, sheet.width(), h);
}

} // namespace

QString LoadBuiltInPictures(Stage& a)
{
    Room& room = a.room;
    QString missing;
    // Loaded once a run; the empty room is then drawn into (the door).
    auto load = [&](const QString& name) {
        QImage image = picture::decode(a.core.assetPath(name));
        if (image.isNull() && missing.isEmpty())
            missing = name;
        return image;
    };
    room.back = load(QStringLiteral("back"));
    room.door = load(QStringLiteral("door"));
    room.scene = load(QStringLiteral("scene"));
    splitPair(load(QStringLiteral("shutters")), room.window);
    splitPair(load(QStringLiteral("coat")), room.coat);
    room.shirt = load(QStringLiteral("clothes"));
    room.shoes = load(QStringLiteral("shoes"));
    // Item i lands in item[i - 1], so item numbers must stay within the nine slots of Room::item.
    for (int i = item::kFirst; i <= item::kLast; ++i)
        room.item[size_t(i - 1)] = load(QString::fromLatin1(ItemInfo(i).picture));
    for (int genre = 1; genre <= 6; ++genre)
        room.book[size_t(genre - 1)] = load(QStringLiteral("book%1").arg(genre));
    // On a failure this returns before work, main, shelf_save and gaku_pic are made, so they stay
    // null images.
    if (!missing.isEmpty())
        return missing;

    room.work = picture::surface(780, 600);
    room.main = picture::surface(780, 600);
    room.shelf_save = picture::surface(326, 224);
    room.gaku_pic = picture::surface(70, 70);
    return {};
}
