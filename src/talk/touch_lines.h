#pragma once

#include "lines.h"

// What Porun says when the user clicks on his close-up.
namespace touchlines {
extern const Line kAntenna;
extern const Line kOuch;
extern const Line kOuchOutburst;      // poking his eye: is that a challenge?
extern const Line kNotAChild;
extern const Line kWetFromWashing;
extern const Line kHandsomeDripping;  // the blush stays on
extern const Line kTouchYourHairToo;  // said flustered
extern const Line kBedHair;
extern const Line kWhatIsIt;          // "な、なんだよー", said flustered
extern const Line kSomethingOnMe;
extern const Line kDontPull;
extern const Line kHairWet;
extern const Line kTouchYourHairTooShy; // the blush stays on
extern const Line kSilkyHair;
extern const Line kTickles;           // said flustered
extern const Line kPinched;           // "ひてて"
extern const Line kNose;
extern const Line kMouthHeld;         // "・・・・・・"
extern const Line kCannotTalk;        // said flustered
extern const Line kNeck;
extern const Line kBraidLong;
extern const Line kBraidEveryMorning;
extern const Line kHey;               // "コラ！\何すんだよ", scolding
extern const Line kClasp;
extern const Line kArmCareful;
extern const Line kArmFine;           // "動作は快調だよ"
extern const Line kWhatNow;           // "な なんだよー", scolding
extern const Line kMuscles;
extern const Line kHuh;               // "ん？\何だ？"
} // namespace touchlines
