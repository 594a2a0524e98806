#pragma once

#include "wardrobe.h"

#include <QPainter>
#include <QPointF>

#include <functional>

// Porun as a small chibi figure (about 45 × 80 standing): the one rig every
// room picture of him is drawn with. Origin between his feet, 1 unit = 1
// pixel at the walking size; callers scale and place it.
namespace porun::assets {

enum class Facing { Front, Back, Left };
enum class Eyes { Open, Half, Shut, Happy, Squeeze };
enum class Mouth { Smile, Plain, Open, Chew, Sleep };

// A two-segment limb: the upper angle from hanging straight down, and the
// lower segment's angle relative to the upper one, in degrees. Positive
// turns outwards (front and back views) or forwards (side view).
struct Limb {
    double upper = 0;
    double lower = 0;
};

struct ChibiPose {
    Facing facing = Facing::Front;
    Outfit outfit;          // from the wardrobe: garment, feet, hair
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Smile;
    bool blush = false;
    Limb metalArm;          // his right arm is mechanical
    Limb arm;               // his left arm
    Limb metalLeg;          // his left leg is mechanical
    Limb leg;               // his right leg
    double metalReach = 0;  // how far the mechanical forearm telescopes out
    double bob = 0;         // the body raised by this much (a step's bounce)
    double headTilt = 0;    // degrees, positive leans the head forward / right
    bool seated = false;    // thighs forward, as on a chair or the bed's edge
    bool showLegs = true;
    bool showHead = true;
    bool oneEye = false;    // in profile only the near eye shows
};

// A pose facing the viewer, dressed as the wardrobe has him in `picture`.
ChibiPose dressedFor(std::string_view picture);

// Where the hands ended up, for things held in them.
struct ChibiLayout {
    QPointF metalHand, hand, head;
};

using PropPainter = std::function<void(QPainter&, const ChibiLayout&)>;

// Draws the figure. `props` (if given) is called after the body and before the
// near arm, so a held thing sits between them.
ChibiLayout drawChibi(QPainter& p, const ChibiPose& pose, const PropPainter& props = {});

// The head alone (for figures under a quilt or behind a book).
void drawChibiHead(QPainter& p, const ChibiPose& pose, QPointF centre);

} // namespace porun::assets
