/*
 * Checks the status report Porun gives when asked AskNews. The fixture seeds food, a partly read
 * shelf, twelve books read in all and materials enough to craft, and report clears what was heard,
 * asks, and returns the lines spoken. The tests check that pending complaints come alone, one per
 * asking, that lines about books, food, crafted items and the seasonal item follow the state, and
 * which lines clear the state they report.
 */
#include "talk_fixture.h"

namespace {

class StatusReport : public TalkTest {
protected:
    StatusReport()
    {
        GameState& g = a.core.g;
        g.Food_cnt = 10;
        g.ShelfCount = 3;
        g.ShelfReadCount = 1;
        g.Book_total = 12;
        g.Sozai_cnt[5] = 10; // enough to craft something
    }
    QStringList report()
    {
        forget();
        ask(AskNews);
        return seen.texts();
    }
};

TEST_F(StatusReport, AComplaintComesAloneAndOnce)
{
    a.core.g.LightOff_cnt = 2;
    a.core.g.Diary_view = 1;
    call();
    QStringList said = report();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains(QStringLiteral("明かり消す")));
    EXPECT_EQ(said[0].count(u'\\'), 1) << "one message of two lines";
    EXPECT_EQ(seen.spoken[0].eye, 3);
    EXPECT_EQ(seen.spoken[0].mouth, 3);
    // Each asking takes one pending complaint, the light first and then the diary; the third
    // asking gives the full report, after which both counts are zero.
    said = report();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains(QStringLiteral("日記")));
    said = report();
    EXPECT_GT(said.size(), 2);
    EXPECT_TRUE(said.contains(QStringLiteral("今までに読んだ本は12冊だよ")));
    EXPECT_EQ(a.core.g.LightOff_cnt + a.core.g.Diary_view, 0);
}

TEST_F(StatusReport, BooksFoodAndTheLastBookAreToldByTheState)
{
    GameState& g = a.core.g;
    g.Food_cnt = 4;
    g.Last_book = QStringLiteral("錬金術入門");
    g.Favorite_book = g.Last_book;
    call();
    QStringList said = report();
    EXPECT_TRUE(said.join(u'|').contains(QStringLiteral("食材")));
    EXPECT_TRUE(said.contains(QStringLiteral("最近読んだ本は「錬金術入門」だよ")));
    EXPECT_TRUE(said.contains(QStringLiteral("けっこう面白かったぜ")));
    // The last book is cleared once told, so the next report leaves it out.
    EXPECT_TRUE(g.Last_book.isEmpty());
    EXPECT_FALSE(report().join(u'|').contains(QStringLiteral("錬金術入門")));

    struct Shelf {
        int count, read, full;
        const char16_t* line;
    };
    // Each row sets the shelf count, read count and full flag with the line expected; with 330
    // books and the full flag, one read book gives the full line and none gives the total.
    const Shelf shelves[] = {
        {0, 0, 1, u"本棚が空っぽだぜ\\本を調達してくれよ"},
        {3, 3, 0, u"本は全部読んじまったよ\\新しい本が読みたいな"},
        {3, 3, 1, u"本棚がいっぱいだぜ\\読んだ本は片付けても\\いいからな"},
        {330, 1, 1, u"本棚がいっぱいだぜ\\読んだ本は片付けても\\いいからな"},
        {330, 0, 1, u"今までに読んだ本は12冊だよ"},
    };
    for (const Shelf& s : shelves) {
        g.ShelfCount = s.count;
        g.ShelfReadCount = s.read;
        g.Full_flag = s.full;
        EXPECT_TRUE(report().contains(QString::fromUtf16(s.line))) << s.count << " " << s.read << " " << s.full;
    }
}

TEST_F(StatusReport, CraftedItemsAndTheSeasonalItemAreTold)
{
    GameState& g = a.core.g;
    g.Resent_Item = 7;
    g.Resent_SItem = 6;
    call();
    QStringList said = report();
    EXPECT_TRUE(said.contains(QStringLiteral("最近練成したアイテムはランプだよ")));
    EXPECT_TRUE(said.contains(QStringLiteral("最近練成した季節のアイテムはてるてる坊主だぜ")));
    // Talk_SItem takes the seasonal item's number, which keeps it from being told again.
    EXPECT_EQ(g.Talk_SItem, 6);
    said = report();
    EXPECT_TRUE(said.contains(QStringLiteral("最近練成したアイテムはランプだよ"))); // told while items remain
    EXPECT_FALSE(said.join(u'|').contains(QStringLiteral("季節")));                 // told once

    // All nine made: the two closing lines, the last item one last time.
    g.Item_cnt.fill(1);
    said = report();
    EXPECT_TRUE(said.contains(QStringLiteral("もう作れるアイテムは\\ないみたいだな")));
    EXPECT_TRUE(said.contains(QStringLiteral("最近練成したアイテムはランプだよ")));
    // With every item made, Resent_Item is reset, so the last item is not told afterwards.
    EXPECT_EQ(g.Resent_Item, 0);
    said = report();
    EXPECT_FALSE(said.join(u'|').contains(QStringLiteral("最近練成したアイテム")));
    EXPECT_FALSE(said.join(u'|').contains(QStringLiteral("ひとつも練成してねー")));

    g.Item_cnt.fill(0);
    EXPECT_TRUE(report().contains(QStringLiteral("まだアイテムを\\ひとつも練成してねーんだ")));
}

TEST_F(StatusReport, TheThanksForTheDarkIsClearedEitherWay)
{
    a.core.g.KindnessCount = {1, 1};
    call();
    const QStringList said = report();
    EXPECT_EQ(a.core.g.KindnessCount[0], 0);
    // KindnessCount[0] is cleared either way; the thank-you alone gives two lines, and otherwise
    // the full report also clears KindnessCount[1].
    if (said.first() == QStringLiteral("えっと・・・"))
        EXPECT_EQ(said.size(), 2); // the thank-you alone
    else
        EXPECT_EQ(a.core.g.KindnessCount[1], 0); // the full report went on to the lit room
}

} // namespace
