// The close-up pictures: seven bodies, the eye and mouth sheets and the blush.
#include "bust.h"
#include "painters.h"
#include "paint_kit.h"

namespace porun::assets {
namespace {

// Paints one bust onto a 360 × 600 blank canvas and keys it; the painter is ended before keyed()
// so all drawing is on the image by then.
QImage bustCanvas(const BustPose& pose)
{
    QImage canvas = blankCanvas(360, 600);
    QPainter p;
    beginSmooth(p, &canvas);
    drawBust(p, pose);
    p.end();
    return keyed(canvas);
}

// The face parts are cut from the plain bust in the shirt, which every body shares.
QImage facePart(const QRect& r, int band, int eyeFrame, int mouthRow, bool blush)
{
    // The garment is forced to the shirt, and hair and every other field keep their defaults, so
    // each cut differs only in eye band, eye frame, mouth row and blush.
    BustPose pose;
    pose.garment = Garment::Shirt;
    pose.eyeBand = band;
    pose.eyeFrame = eyeFrame;
    pose.mouthRow = mouthRow;
    pose.blush = blush;
    // The canvas is keyed and then made opaque again after the copy, so the part comes back with
    // no key colour in it.
    return opaque(bustCanvas(pose).copy(r));
}

constexpr const char* kBodies[] = {"porun1", "porun2", "porun3", "porun4", "porun5", "porun6", "porun7"};

} // namespace

void addCloseUpPainters(PainterTable& t)
{
    // Every body gets the same lambda; it ignores the loop variable and reads the garment and hair
    // from the entry's own name.
    for (const char* body : kBodies)
        t.pictures[body] = [](const AssetSpec& entry, Studio&) {
            const Outfit outfit = outfitOf(entry.name);
            BustPose pose;
            pose.garment = outfit.garment;
            pose.hair = outfit.hair;
            return bustCanvas(pose);
        };
    t.pictures["eye1"] = [](const AssetSpec&, Studio&) {
        std::vector<QImage> frames;
        // Three bands of five frames, stacked band after band: band 1, frame 2 lands at index 1 ×
        // 5 + 2 = 7 in the strip.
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
