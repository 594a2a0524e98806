#pragma once

#include "lines.h"

#include <array>

// What Porun says on his own in a conversation: when called, when left
// waiting, and his topics. Texts that data completes are fragments.

// When called.
extern const Line kYawn;                            // "ふわぁ・・・"
extern const std::array<Line, 2> kWokenDrowsy;     // h = 0 what is it, h = 1 did you call
extern const Line kGrumble;                         // line G, woken or in the bath, in a bad mood
extern const Line kSleepy;
extern const Line kSilence;                         // "・・・・・・"
extern const Line kStartledInBath;
extern const Line kCalledInBath;
extern const Line kSneeze;                          // "くしゅん！"
extern const Line kNotInTheBath;
extern const Line kWhatDoYouWant;
extern const std::array<Line, 3> kBusyReading;     // l = 0 busy, 1 be quick, 2 don't disturb

// Parting lines of the idle menu.
extern const Line kBackToSleepTired;
extern const Line kBackToSleep;
extern const Line kBackToBookGlad;
extern const Line kBackToBook;
extern const Line kBackToBathCold;
extern const Line kLaterInBath;
extern const Line kGoingBack;
extern const Line kGoingBackIfNothing;

// Topics.
extern const std::array<Line, 3> kBooks;           // comics, difficult books, alchemy books
extern const std::array<Line, 4> kAlchemySkill;    // two kinds, three, four, risen but study more
extern const Line kAlchemyLevel;                    // face of "今の練成レベルは…"
extern const std::array<Line, 3> kRoomFeeling;     // not comfortable, comfortable, settled
extern const Line kFavouriteBook;                   // face of "「…」って本が面白かったよ！"
extern const Line kNoFavouriteBook;
extern const Line kDishes;                          // face of "作れる料理は…"

// The time talk.
extern const Line kWhatIsIt;                        // "何か用？", every low-mood case
extern const std::array<Line, 3> kSnackTime;       // 15 o'clock
extern const std::array<Line, 2> kLunchQuestions;  // 12 o'clock, g = 0, 1
extern const std::array<Line, 3> kLunchMeal;       // hungry, just ate, not hungry
extern const std::array<Line, 2> kNight;           // quiet night, working at night?
extern const std::array<Line, 3> kNightSky;        // clear, cloudy, rain
extern const std::array<Line, 2> kUpLate;          // love < 11, else worried
extern const std::array<Line, 3> kTomorrow;        // clear, cloudy, rain
extern const std::array<Line, 2> kEarlyBird;       // love < 11, else early or up all night
extern const Line kStillEarly;                      // face of "まだ…時だぜ"
extern const Line kMorningHello;                    // "おはよー\＠" with its cheerful face
extern const std::array<Line, 2> kMorning;         // love > 10 cheerful, else his own day
extern const std::array<Line, 3> kBreakfast;       // time for it, just had it, had yours?
extern const Line kWhatToDoToday;
extern const std::array<Line, 2> kEveningPair;     // "もう夕方か・・", then a question
extern const Line kEvening;
extern const std::array<Line, 3> kDinner;          // hungry, just ate, had yours?
extern const std::array<Line, 3> kEveningSky;      // clear, cloudy, rain
extern const Line kHowAreYou;                       // "おっす！\元気か？\＠"
extern const std::array<Line, 3> kDaySky;          // clear, cloudy, rain
extern const Line kCheerfulFace;                    // the face before a plain "おっす！"
