/*
 * Checks the pure talk rules one at a time, away from any window: whether a dress request is
 * accepted and which refusal answers it, which touch region holds a point, which keyword list a
 * news title falls into, the dish and alchemy lines by skill, what keeps him from the next item,
 * and the word file round trip. Each test runs a fixed table of cases through a single call,
 * streaming the inputs after each EXPECT_EQ so that a failing row names itself. The tests share no
 * state; the word file test works in a QTemporaryDir that is deleted with it.
 */
#include "state/keyword_defaults.h"
#include "talk/conversation.h"
#include "talk/dress_requests.h"
#include "talk/news_talk.h"
#include "talk/small_talk.h"
#include "talk/status_report.h"
#include "talk/touch.h"
#include "talk/word_file.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(DressRules, AffectionDecidesAndEveryRefusalFitsTheRequest)
{
    struct Case {
        int love, r;
        bool accepted;
    };
    // The rows sit on the edges. At love 10 a second value of 4 passes and 5 fails; at 9 only 1
    // passes; at 5, 1 still passes; at 4 and 0 even 1 fails. Love 40 with 1 passes.
    const Case answers[] = {
        {10, 4, true}, {10, 5, false}, {40, 1, true}, {9, 1, true}, {9, 2, false}, {5, 1, true}, {4, 1, false}, {0, 1, false},
    };
    for (const Case& c : answers)
        EXPECT_EQ(DressAccepted(c.love, c.r), c.accepted) << c.love << " " << c.r;

    struct Refusal {
        int question, love, c, kind;
    };
    // Lower love pushes the same question toward higher kinds: a coat asked at love 10 gives 1 or
    // 2, at love 4 it gives 2 or 3, and a hairstyle at love 0 gives 3.
    const Refusal refusals[] = {
        {AskCoat, 10, 1, 1},     {AskCoat, 10, 2, 2},     {AskBraid, 10, 2, 1}, {AskHairstyle, 12, 2, 1},
        {AskBraid, 7, 1, 1},     {AskBraid, 7, 2, 2},     {AskHairstyle, 5, 2, 2},
        {AskCoat, 4, 1, 2},      {AskCoat, 4, 2, 3},      {AskHairstyle, 0, 2, 3},
    };
    for (const Refusal& r : refusals)
        EXPECT_EQ(RefusalKind(r.question, r.love, r.c), r.kind) << r.question << " " << r.love << " " << r.c;
}

TEST(TouchRegions, FirstRegionThatHoldsThePointWins)
{
    struct Case {
        int x, y, outfit, hairstyle;
        bool bathing;
        TouchRegion region;
    };
    // Rows are placed on borders and overlaps, where the order of the regions decides. x 178 and
    // 179 at y 142 mark the tuft's right edge. Outfit 1 moves the braid from x 245 to x 115, and
    // hairstyle 1 or 5 takes it away. The clasp exists only with outfit 0, the left arm at x 50
    // only with outfit 1, and the bath chest only when bathing is true.
    const Case cases[] = {
        {178, 142, 0, 0, false, TouchRegion::HairTuft},
        {179, 142, 0, 0, false, TouchRegion::Elsewhere},  // just right of the tuft, left of the head
        {150, 276, 0, 0, false, TouchRegion::Cheeks},     // in the cheek and the mouth
        {176, 256, 0, 0, false, TouchRegion::Nose},
        {200, 290, 0, 0, false, TouchRegion::Mouth},
        {120, 210, 0, 0, false, TouchRegion::Eyes},
        {70, 300, 0, 0, false, TouchRegion::SideLocks},
        {170, 400, 0, 0, false, TouchRegion::Neck},
        {245, 400, 0, 0, false, TouchRegion::Braid},
        {245, 400, 1, 0, false, TouchRegion::Elsewhere},  // coat off: the braid hangs elsewhere
        {115, 400, 1, 0, false, TouchRegion::Braid},
        {245, 400, 0, 1, false, TouchRegion::Elsewhere},  // hair down: no braid
        {245, 400, 0, 5, false, TouchRegion::Elsewhere},
        {180, 420, 0, 0, false, TouchRegion::CoatClasp},
        {180, 420, 1, 0, false, TouchRegion::Elsewhere},
        {50, 500, 1, 0, false, TouchRegion::LeftArm},
        {50, 500, 0, 0, false, TouchRegion::Elsewhere},
        {88, 500, 1, 0, false, TouchRegion::LeftArm},     // the left arm comes first on the shared edge
        {100, 500, 0, 0, false, TouchRegion::BathArm},
        {300, 500, 1, 0, false, TouchRegion::RightArm},
        {200, 550, 1, 1, true, TouchRegion::BathChest},
        {200, 550, 1, 1, false, TouchRegion::Elsewhere},
        {5, 5, 0, 0, false, TouchRegion::Elsewhere},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegionAt(c.x, c.y, c.outfit, c.hairstyle, c.bathing), c.region) << c.x << "," << c.y;
}

TEST(NewsKeywords, LaterListsInTheSearchOrderWin)
{
    // KeywordListOf takes a ten-slot array, so the defaults are copied into one; the copy relies
    // on kDefaultKeywords holding no more than ten entries.
    std::array<QString, 10> defaults;
    std::copy(kDefaultKeywords.begin(), kDefaultKeywords.end(), defaults.begin());
    struct Case {
        const char16_t* title;
        int list;
    };
    // -1 means no list matched the title.
    const Case cases[] = {
        {u"錬金術の大会で事故", 0},          // list 0 outranks list 1
        {u"錬金術の大会が終了、事故も", 9},  // list 9 outranks all
        {u"新作ゲーム発売", 2},
        {u"AUの新機種", -1},                 // case-sensitive: "au" does not match
        {u"auの新機種", 2},
        {u"戦争の被害", 8},                  // in lists 7 and 8: 8 comes later
        {u"今日の天気", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeywordListOf(QString::fromUtf16(c.title), defaults), c.list) << QString::fromUtf16(c.title).toStdString();

    // Only slot 3 is set; the other nine stay empty QStrings, which match nothing, as the last
    // check shows.
    std::array<QString, 10> odd;
    odd[3] = QStringLiteral("飴,,ケーキ"); // an empty keyword matches every title
    EXPECT_EQ(KeywordListOf(QStringLiteral("今日の天気"), odd), 3);
    // A trailing comma also leaves an empty keyword, so the title still lands in list 3.
    odd[3] = QStringLiteral("飴,");
    EXPECT_EQ(KeywordListOf(QStringLiteral("今日の天気"), odd), 3);
    odd[3].clear(); // an empty list matches nothing
    EXPECT_EQ(KeywordListOf(QStringLiteral("今日の天気"), odd), -1);
}

TEST(SmallTalkRules, DishesAndAlchemyFollowTheSkills)
{
    // The count picks how many dishes are named, the latest added first, so the sandwich ends each
    // of these lines.
    EXPECT_EQ(DishesLine(1), QStringLiteral("作れる料理はサンドイッチだよ"));
    EXPECT_EQ(DishesLine(3), QStringLiteral("作れる料理はミートスパゲティ、カレー、サンドイッチだよ"));
    EXPECT_EQ(DishesLine(8), QStringLiteral("作れる料理は三色団子、ラズベリータルト、ピザ、ラーメン、ハニートースト、"
                                            "ミートスパゲティ、カレー、サンドイッチだよ"));
    // Each threshold appears with the level just below it: 29/30, 89/90, 119/120 and 179/180 step
    // the line from 0 to 4.
    const std::pair<int, int> levels[] = {{0, 0}, {29, 0}, {30, 1}, {89, 1}, {90, 2}, {119, 2}, {120, 3}, {179, 3}, {180, 4}};
    for (const auto& [level, line] : levels)
        EXPECT_EQ(AlchemySkillLine(level), line) << level;
}

TEST(StatusRules, WhatKeepsHimFromTheNextItem)
{
    // Builds a state in which every crafted item has a count of 1 and three Sozai_cnt slots take
    // the given amounts; everything else keeps GameState's defaults.
    auto state = [](int level, std::initializer_list<int> crafted, int pairs, int triples, int last) {
        GameState g;
        g.Porun_level = level;
        for (int i : crafted)
            g.Item_cnt[size_t(i)] = 1;
        g.Sozai_cnt[5] = pairs;
        g.Sozai_cnt[11] = triples;
        g.Sozai_cnt[15] = last;
        return g;
    };
    struct Case {
        GameState g;
        ItemShortage shortage;
    };
    // With all items crafted except 6, level 200, and 50 in both slots 5 and 11, slot 15 decides:
    // 9 gives Materials, 10 gives None. With everything crafted except 1, slot 5 needs 2. With
    // nothing crafted at level 0, 10 in slot 5 is enough and 9 is not.
    const Case cases[] = {
        {state(29, {1, 8, 9}, 0, 0, 0), ItemShortage::Study},             // item 4 needs level 30: no material check
        {state(30, {1, 8, 9}, 19, 0, 0), ItemShortage::Both},             // 4 lacks materials, 2 lacks study
        {state(200, {1, 8, 9, 4, 2, 3, 5, 7}, 50, 50, 9), ItemShortage::Materials},
        {state(200, {1, 8, 9, 4, 2, 3, 5, 7}, 50, 50, 10), ItemShortage::None},
        {state(0, {}, 10, 0, 30), ItemShortage::Study},                   // 1, 8, 9 need no level
        {state(0, {}, 9, 0, 30), ItemShortage::Both},
        {state(0, {2, 3, 4, 5, 6, 7, 8, 9}, 2, 0, 0), ItemShortage::None},
        {state(0, {2, 3, 4, 5, 6, 7, 8, 9}, 1, 0, 0), ItemShortage::Materials},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextItemShortage(c.g), c.shortage);
}

TEST(WordFile, ReadsEveryLineByItsFirstCharacterAndWritesItBack)
{
    // The directory and the file in it are removed when the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("word"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // "1やあ", an empty line, "x..." (no digit), "3" alone, "4\" with a break.
    file.write("1\x82\xe2\x82\xa0\r\n\r\nxabc\r\n3\r\n4a\\b\r\n");
    file.close();
    // The empty line is dropped, a line with no leading digit keeps all its text under number 0, a
    // lone digit gives an empty text, and the backslash stays as written.
    const std::vector<TaughtWord> words = ReadWordFile(path);
    const std::vector<TaughtWord> expected = {
        {1, QStringLiteral("やあ")}, {0, QStringLiteral("abc")}, {3, QString()}, {4, QStringLiteral("a\\b")}};
    EXPECT_EQ(words, expected);
    // Writing the list back and reading it again must give the same words.
    ASSERT_TRUE(WriteWordFile(path, words));
    EXPECT_EQ(ReadWordFile(path), expected);
    // An empty list writes a zero-byte file rather than leaving the old contents.
    ASSERT_TRUE(WriteWordFile(path, {}));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    // A file that does not exist reads as an empty list rather than an error.
    EXPECT_TRUE(ReadWordFile(dir.filePath(QStringLiteral("missing"))).empty());
}

} // namespace
