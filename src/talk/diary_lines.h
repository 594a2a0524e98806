#pragma once

#include <array>

// Porun's diary remarks. "＠" stands for the user's name; "\n" parts a
// remark of two lines.
namespace diarylines {
using Text = const char16_t*;

extern const std::array<Text, 4> kAway;              // out all day
extern const std::array<Text, 3> kLowMood;           // the third names the room with "％"
extern const std::array<Text, 4> kHighMood;          // 0 to 3
extern const std::array<Text, 2> kHighMoodInRoom;    // cosy, a place to come back to
extern const std::array<Text, 2> kHighMoodOut;       // back soon, to see ＠
extern const std::array<Text, 4> kMidMood;           // 0 to 3
extern const Text kMidMoodInRoom;
extern const Text kMidMoodOut;
extern const std::array<Text, 4> kManyCalls;
extern const std::array<Text, 4> kNoCallsInRoom;
extern const Text kNoCallsOut;
extern const std::array<Text, 3> kManyTouches;

// The coat, the braid and the hairstyle: requests and grants of the day.
struct DressRemarks {
    int grantDraw;          // the draw (0 to 2) whose remark looks at the grants
    Text refusedTwoLines;   // that draw, nothing granted
    Text granted;           // the same draw, something granted
    std::array<Text, 2> others; // the other two of the draws 0 to 2, in order
    Text askedOften;        // c = 3, nothing granted
    Text changedOften;      // c = 3, something granted
};
extern const DressRemarks kCoat;
extern const DressRemarks kBraid;
extern const DressRemarks kHairstyle;

extern const std::array<Text, 4> kWoken;
extern const std::array<Text, 2> kManyBooks;         // lots of new books, by ＠
extern const std::array<Text, 2> kSomeBooks;
extern const std::array<Text, 2> kBooksFollowUp;     // looks forward, wants to read soon
extern const std::array<Text, 3> kHeapsOfMaterials;
extern const std::array<Text, 4> kHeapsFollowUp;
extern const std::array<Text, 2> kSomeMaterials;     // before he knew it, supplied for him
extern const std::array<Text, 3> kSomeFollowUp;
extern const std::array<Text, 2> kThanks;
extern const std::array<Text, 2> kOwnDoll;
extern const std::array<Text, 2> kBrothersDoll;
extern const std::array<Text, 2> kCushion;
extern const std::array<Text, 2> kItemsInGeneral;
extern const std::array<Text, 2> kWindow;
} // namespace diarylines
