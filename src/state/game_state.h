#pragma once

#include "activities.h"
#include "faces.h"
#include "platform/date_time.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// One book on the shelf.
struct BookRecord {
    int genre = 1;  // 1 to 6
    int read = 0;   // 1 = read
    QString title;
};

// A phrase the user taught Porun, with how he says it: the emotion is the
// index of the button chosen (0 plainly, 1 happily, 2 sadly, 3 angrily,
// 4 blushing); each line break of the phrase is stored as "\".
struct TaughtWord {
    int emotion = 0;
    QString text;
    bool operator==(const TaughtWord&) const = default;
};

// One detour: a news feed Porun visits while out.
struct DetourFeed {
    QString RDF_url;
    QString RDF_Title;
    DateTime RDF_Last_read;
    int RDF_cnt = 0;                      // items held, 0 to 10
    std::array<int, 20> RDF_New_flag{};   // 1 = new
    std::array<QString, 20> Item_title;
    std::array<QString, 20> Item_link;

    bool operator==(const DetourFeed&) const = default;
};

inline constexpr int kShelfSlots = 330;
inline constexpr QRgb KeyColor = 0xFFFF0080; // RGB(255, 0, 128)

// All of Porun's life: the persisted fields under the names of their settings
// keys, and the run-time fields. Arrays are indexed as the keys are numbered
// (slot 0 unused where numbering starts at 1).
struct GameState {
    // Persisted.
    int WinL = 0, WinT = 0; // window place, in twips
    int Porun_temp = 10;
    int Porun_love = 0;
    int Porun_level = 0;
    int Porun_cook = 1;
    QString User_nm;
    int Full_flag = 0;
    int Book_total = 0;
    QString Last_book;
    QString Favorite_book;
    int Food_cnt = 10;
    std::array<int, 16> Sozai_cnt{0, 10, 10, 10, 10};
    std::array<int, 10> Item_cnt{};
    int Resent_Item = 0;
    int Resent_SItem = 0;
    int Talk_SItem = 0;
    int Light = 0;
    int Diary_view = 0;
    int Wopen = 0;
    int Inroom = 0;
    int Act_no = 0;
    DateTime Act_start;
    std::array<DateTime, kCoolDownSlots> Act_end{}; // by cool-down slot
    int Out_Interval = 0;
    int Book_idx = 0;
    int LightOff_cnt = 0;
    int Message_speed = 2;
    int Sound_use = 1;
    int Small_mode = 0;
    int URL_timeout = 20;
    std::array<DetourFeed, 4> Feeds; // 1..3 the user's detours, 0 the editor's test
    DateTime Diary_date;
    std::array<QString, 3> Diary_line;
    std::array<int, 17> Diary_val{};
    int First_flag = 0;

    // The shelf: slots 1 to kShelfSlots, ShelfCount in use, ShelfReadCount read.
    std::array<BookRecord, kShelfSlots + 1> Shelf;
    int ShelfCount = 0;
    int ShelfReadCount = 0;
    std::array<QString, 10> Keywords;

    // Run-time.
    int Daytime = 0;
    int ActStep = 0;
    QPoint RoomPosition{60, 490};
    int PicturePending = 0;
    std::array<int, 2> KindnessCount{};
    int Outfit = 0;
    int Hairstyle = 0;
    int EyeFace = face::PlainEyes;
    int MouthFace = face::Smile;
    std::vector<TaughtWord> WordList;
    QStringList TreasureList;
    QStringList PictureList;
};
