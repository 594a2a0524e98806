/*
 * Touches Porun in the talk scene through the TalkTest fixture. Each test calls call(), presses a
 * point on f.main_porun with onPress, then runs settle() before reading what seen.spoken recorded
 * and the game state in a.core.g. Diary_val[1] serves as the click count, and Porun_temp is the
 * mood a rough touch lowers.
 */
#include "app/surface_view.h"
#include "talk/touch.h"
#include "talk_fixture.h"

namespace {

using Touch = TalkTest;

TEST_F(Touch, EveryClickCountsAndRestartsTheIdlePeriod)
{
    call();
    forget();
    f.main_porun->onPress(QPoint(140, 100)); // the hair tuft
    settle();
    EXPECT_EQ(seen.spoken.back().text, QStringLiteral("これはアンテナだよ"));
    // The count rises on every click, the miss at (5,5) included.
    EXPECT_EQ(a.core.g.Diary_val[1], 1);
    // A touch leaves the talk timer running.
    EXPECT_TRUE(a.core.timers.talk_timer->isEnabled());
    EXPECT_TRUE(a.stage.balloon.LastLine != QStringLiteral("これはアンテナだよ")); // touches do not become the last line
    f.main_porun->onPress(QPoint(5, 5));
    settle();
    EXPECT_EQ(seen.spoken.back().text, QStringLiteral("ん？\\何だ？"));
    EXPECT_EQ(a.core.g.Diary_val[1], 2);
}

TEST_F(Touch, RoughTouchesSpoilHisMoodButNeverBelowNothing)
{
    a.core.g.Porun_temp = 2;
    call();
    // Four nose presses from 2 would reach -2 with one point per press; the mood stops at 0, while
    // all four clicks are still counted.
    for (int i = 0; i < 4; ++i) {
        f.main_porun->onPress(QPoint(176, 256)); // the nose
        settle();
    }
    EXPECT_EQ(a.core.g.Porun_temp, 0);
    EXPECT_EQ(a.core.g.Diary_val[1], 4);
}

TEST_F(Touch, IgnoredWhileTheMenuIsDisabled)
{
    call();
    // Asking TeachWord disables the menu, so the press neither speaks nor counts.
    ask(TeachWord);
    f.main_porun->onPress(QPoint(140, 100));
    settle();
    EXPECT_EQ(a.core.g.Diary_val[1], 0);
}

TEST_F(Touch, EachRegionAnswersInItsOwnWay)
{
    // One click on every region, dressed for it; each gives one of its lines
    // (or, for the arms and the chest, possibly none).
    struct Case {
        QPoint at;
        int act, outfit, hairstyle;
        QStringList lines;
    };
    const Case cases[] = {
        {{120, 210}, 7, 0, 0, {QStringLiteral("いてっ！"), QStringLiteral("いってー！\\目ぇつつくなよ！\\ケンカ売ってんのか！？")}},
        {{176, 256}, 7, 0, 0, {QStringLiteral("ふがっ\\なんで鼻つまむんだよー")}},
        {{170, 400}, 7, 0, 0, {QStringLiteral("首は触んなって！\\苦しいだろ！")}},
        {{245, 400}, 7, 0, 0, {QStringLiteral("三つ編みってさ\\ほどくとけっこう長いんだぜ"), QStringLiteral("この三つ編み\\毎朝自分で編んでるんだぜ")}},
        {{180, 420}, 7, 0, 0, {QStringLiteral("コラ！\\何すんだよ"), QStringLiteral("これで上着を\\留めてるんだ")}},
        {{100, 500}, 7, 0, 0, {QStringLiteral("ん？\\何だ？")}},
        {{100, 500}, 18, 1, 1, {QStringLiteral("あんまり触んなよ\\大事な腕なんだからな"), QStringLiteral("動作は快調だよ")}},
        {{200, 250}, 7, 0, 0, {QStringLiteral("ひてて"), QStringLiteral("ちょっ・・\\くすぐったいって！")}},
    };
    for (const Case& k : cases) {
        // Act_no is set before call() so that the talk opens under that activity.
        a.core.g.Act_no = k.act;
        call();
        // Outfit and hairstyle are set after the call and before the press, since the region
        // looked up depends on them.
        a.core.g.Outfit = k.outfit;
        a.core.g.Hairstyle = k.hairstyle;
        forget();
        f.main_porun->onPress(k.at);
        settle();
        ASSERT_FALSE(seen.spoken.empty()) << k.at.x() << "," << k.at.y();
        EXPECT_TRUE(k.lines.contains(seen.spoken.front().text)) << seen.spoken.front().text.toStdString();
        // Ending the talk lets the next row's call() open it afresh.
        ask(EndTalk);
    }
}

} // namespace
