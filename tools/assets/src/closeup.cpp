// The close-up pictures: seven bodies, the eye and mouth sheets and the blush.
#include "bust.h"
#include "painters.h"
#include "paint_kit.h"

namespace porun::assets {
namespace {

QImage bustCanvas(const BustPose& pose)
{
    QImage canvas = blankCanvas(360, 600);
    QPainter p;
    beginSmooth(p, &canvas);
    drawBust(p, pose);
    p.end();
    return keyed(canvas);
}

// The face parts are cut from the plain indoor bust, which every body shares.
QImage facePart(const QRect& r, int band, int eyeFrame, int mouthRow, bool blush)
{
    BustPose pose;
    pose.outfit = BustOutfit::Indoor;
    pose.eyeBand = band;
    pose.eyeFrame = eyeFrame;
    pose.mouthRow = mouthRow;
    pose.blush = blush;
    return opaque(bustCanvas(pose).copy(r));
}

struct Body {
    const char* name;
    BustOutfit outfit;
    Hairdo hair;
};

constexpr Body kBodies[] = {
    {"porun1", BustOutfit::Coat, Hairdo::Braid},    {"porun2", BustOutfit::Indoor, Hairdo::Braid},
    {"porun3", BustOutfit::Indoor, Hairdo::Down},   {"porun4", BustOutfit::Coat, Hairdo::Down},
    {"porun5", BustOutfit::Bath, Hairdo::Down},     {"porun6", BustOutfit::Coat, Hairdo::Ponytail},
    {"porun7", BustOutfit::Indoor, Hairdo::Ponytail},
};

} // namespace

void addCloseUpPainters(PainterTable& t)
{
    for (const Body& b : kBodies)
        t.pictures[b.name] = [b](const AssetSpec&, Studio&) {
            BustPose pose;
            pose.outfit = b.outfit;
            pose.hair = b.hair;
            return bustCanvas(pose);
        };
    t.pictures["eye1"] = [](const AssetSpec&, Studio&) {
        std::vector<QImage> frames;
        for (int band = 0; band < 3; ++band)
            for (int f = 0; f < 5; ++f)
                frames.push_back(facePart(bust::eyes, band, f, 0, false));
        return stackFrames(frames);
    };
    t.pictures["mou1"] = [](const AssetSpec&, Studio&) {
        std::vector<QImage> rows;
        for (int row = 0; row < 4; ++row)
            rows.push_back(facePart(bust::mouth, 0, 0, row, false));
        return stackFrames(rows);
    };
    t.pictures["cheek"] = [](const AssetSpec&, Studio&) { return facePart(bust::blush, 0, 0, 0, true); };
}

} // namespace porun::assets
