#pragma once

#include "lines.h"

#include <array>

// What Porun says when asked "近況を聞く".
namespace statuslines {
extern const Line kLightComplaint;
extern const Line kDiaryReproach;
extern const std::array<Line, 2> kThanksForDarkness; // "えっと・・・", then the thanks
extern const Line kLitRoomWelcome;
extern const Line kShortOfFood;
extern const Line kShelfEmpty;
extern const Line kShelfFull;
extern const Line kAllBooksRead;
extern const Line kBooksReadFace;    // "今までに読んだ本は…冊だよ"
extern const Line kLastBookFace;     // "最近読んだ本は「…」だよ"
extern const Line kFavouriteToo;
extern const Line kShortOfMaterials;
extern const std::array<Line, 2> kAllCrafted;
extern const Line kShortOfBoth;
extern const Line kShortOfStudy;
extern const Line kShortOfItemMaterials;
extern const Line kNewItemSoon;
extern const Line kNothingCraftedYet;
extern const Line kRestingFace;      // eyes and mouth back to rest
} // namespace statuslines
