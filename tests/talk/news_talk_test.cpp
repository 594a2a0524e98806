/*
 * Checks the news talk, in which Porun tells new items from registered detour feeds. The fixture
 * loads the default keywords, detour fills one feed's titles, links and new marks, and listenToAll
 * drives the timed story sequence by advancing the virtual clock and pressing the next-story
 * button until the menu returns. The tests check which feed is chosen, which items are told and
 * have their marks cleared, that character references are decoded only when spoken or opened, that
 * hidden questions come back correctly, and what Talk_news says for a single title.
 */
#include "state/keyword_defaults.h"
#include "support/run_to_end.h"
#include "talk/news_talk.h"
#include "talk_fixture.h"

#include <QPlainTextEdit>

namespace {

class NewsTalk : public TalkTest {
protected:
    // Every test starts from the default keyword table copied into the state.
    NewsTalk() { std::copy(kDefaultKeywords.begin(), kDefaultKeywords.end(), a.core.g.Keywords.begin()); }

    // Detour n with these titles, all marked new unless listed in `old`.
    void detour(int n, QStringList titles, std::initializer_list<int> old = {})
    {
        // n indexes Feeds directly, and RDF_cnt becomes the number of titles given.
        DetourFeed& d = a.core.g.Feeds[size_t(n)];
        d.RDF_url = QStringLiteral("http://example.org/%1.rdf").arg(n);
        d.RDF_Title = QStringLiteral("寄り道%1").arg(n);
        d.RDF_cnt = int(titles.size());
        for (int k = 0; k < d.RDF_cnt; ++k) {
            d.Item_title[size_t(k)] = titles[k];
            d.Item_link[size_t(k)] = QStringLiteral("http://example.org/%1/%2").arg(n).arg(k);
            d.RDF_New_flag[size_t(k)] = 1;
        }
        // All marks are set first, then the slots listed in `old` are cleared.
        for (int k : old)
            d.RDF_New_flag[size_t(k)] = 0;
    }
    // Runs the news talk to its end, pressing "次の話を聞く" each time it shows.
    void listenToAll()
    {
        // At most twenty rounds, ending early once the menu is back; each round waits 1.5 s of
        // virtual time for a story and presses the next button if it shows.
        for (int i = 0; i < 20 && !MenuEnabled(a); ++i) {
            h.clock().runFor(1500);
            settle(); // the story is told
            if (!c.cmd_RDF[0]->isHidden()) {
                c.cmd_RDF[0]->click();
                settle();
            }
        }
    }
};

TEST_F(NewsTalk, WithoutDetoursOrNewStoriesHeSaysSo)
{
    call();
    ask(AskOuting);
    EXPECT_EQ(seen.spoken.back().text, QStringLiteral("寄り道先がひとつも\\登録されてねーぞ"));
    // A detour now exists, but its only item is old.
    detour(2, {QStringLiteral("古い話")}, {0});
    ask(AskOuting);
    EXPECT_TRUE(seen.spoken.back().text.startsWith(QStringLiteral("新しい話は聞けなかったよ")));
    EXPECT_TRUE(MenuEnabled(a) && !a.core.timers.rdf_timer->isEnabled());
}

TEST_F(NewsTalk, TellsTheFirstItemsOfOneDetourAndClearsTheirMarks)
{
    // New items at slots 3 and 4 only: the talk tells slots 0 and 1.
    detour(2, {QStringLiteral("錬金術の大会で事故"), QStringLiteral("新作ゲーム"), QStringLiteral("c"), QStringLiteral("d"),
               QStringLiteral("e")},
           {0, 1, 2});
    call();
    forget();
    ask(AskOuting);
    // Two new items are counted, and the first two slots are told whatever their marks.
    EXPECT_EQ(seen.spoken.back().text, QStringLiteral("寄り道2に寄ってきたぜ\\2個の新しい話が聞けたよ"));
    EXPECT_TRUE(c.cmd_Question[AskOuting]->isHidden());
    EXPECT_FALSE(MenuEnabled(a) || a.core.timers.talk_timer->isEnabled());
    // While stories are told, the menu and the talk timer are off and the story timer drives the
    // talk.
    EXPECT_TRUE(a.core.timers.rdf_timer->isEnabled());

    h.clock().runFor(1500);
    settle(); // the story is told
    ASSERT_GE(seen.spoken.size(), 2u);
    const TalkRecorder::Said first = seen.spoken[1];
    EXPECT_TRUE(first.text.startsWith(QStringLiteral("錬金術の大会で事故")));
    EXPECT_TRUE(first.text.endsWith(QStringLiteral("\\悲しいな・・"))) << first.text.toStdString();
    EXPECT_EQ(first.eye, 2);
    EXPECT_EQ(first.mouth, 3);
    // The second button opens the link of the story being told, here slot 0's.
    c.cmd_RDF[1]->click();
    settle();
    EXPECT_EQ(h.vp().desktop.opened, QStringList{QStringLiteral("http://example.org/2/0")});

    listenToAll();
    EXPECT_TRUE(seen.heard(QStringLiteral("新作ゲーム")));
    EXPECT_TRUE(seen.heard(QStringLiteral("面白そうだな！")));
    EXPECT_EQ(seen.spoken.back().text, QStringLiteral("寄り道2で聞いてきた話は これだけだよ"));
    EXPECT_TRUE(MenuEnabled(a) && !c.cmd_Question[AskOuting]->isHidden() && a.core.timers.talk_timer->isEnabled());
    EXPECT_TRUE(c.cmd_RDF[0]->isHidden() && c.cmd_RDF[1]->isHidden());
    const DetourFeed& d = a.core.g.Feeds[2];
    // Only the told slots 0 and 1 lose their marks, so 3 and 4 stay new and are counted again.
    EXPECT_EQ((std::vector<int>{d.RDF_New_flag[0], d.RDF_New_flag[1], d.RDF_New_flag[3], d.RDF_New_flag[4]}),
              (std::vector<int>{0, 0, 1, 1}));

    // Asked again at once, the two new items left are counted again.
    ask(AskOuting);
    EXPECT_TRUE(seen.heard(QStringLiteral("2個の新しい話")));
}

// Titles and links are held as the feed wrote them; what he says and the
// page he opens have their character references decoded.
TEST_F(NewsTalk, ShowsTitlesAndOpensLinksWithTheirCharacterReferencesDecoded)
{
    // The title mixes named, hexadecimal and decimal references with a bare &: &amp;, &lt;, &gt;
    // and the numeric ones decode, while &copy; and &#0; stay as written.
    detour(1, {QStringLiteral("R&amp;D &lt;速報&gt; &#x3042;&#12356; &copy; &#0; A&B")});
    DetourFeed& d = a.core.g.Feeds[1];
    d.RDF_Title = QStringLiteral("技術&amp;科学");
    d.Item_link[0] = QStringLiteral("http://example.org/?a=1&amp;b=2&#38;c=3");
    call();
    forget();
    ask(AskOuting);
    EXPECT_TRUE(seen.spoken.back().text.startsWith(QStringLiteral("技術&科学に寄ってきたぜ")));
    h.clock().runFor(1500);
    h.clock().finishTicks();
    EXPECT_TRUE(seen.spoken.back().text.startsWith(QStringLiteral("R&D <速報> あい &copy; &#0; A&B")))
        << seen.spoken.back().text.toStdString();
    c.cmd_RDF[1]->click();
    settle();
    EXPECT_EQ(h.vp().desktop.opened, QStringList{QStringLiteral("http://example.org/?a=1&b=2&c=3")});
    // The stored title and link are left as the feed wrote them.
    EXPECT_EQ(d.Item_title[0], QStringLiteral("R&amp;D &lt;速報&gt; &#x3042;&#12356; &copy; &#0; A&B"));
    EXPECT_EQ(d.Item_link[0], QStringLiteral("http://example.org/?a=1&amp;b=2&#38;c=3"));
}

TEST_F(NewsTalk, OnlyADetourWithNewsIsChosen)
{
    detour(1, {QStringLiteral("a")}, {0});
    detour(2, {QStringLiteral("b")});
    detour(3, {QStringLiteral("c")}, {0});
    call();
    for (int i = 0; i < 3; ++i) {
        // The told item's mark is set again each round, so feed 2 stays the only one with news.
        a.core.g.Feeds[2].RDF_New_flag[0] = 1;
        ask(AskOuting);
        EXPECT_EQ(a.talk.NewsFeed, 2);
        listenToAll();
    }
}

// Teaching and the news talk hide questions and bring them back: a dress
// request he has granted stays out of the menu all the same.
TEST_F(NewsTalk, AGrantedDressRequestStaysOutOfTheMenu)
{
    detour(1, {QStringLiteral("a")});
    a.core.g.Porun_love = 20;
    call();
    // Asks for the coat up to thirty times, until Outfit becomes 1.
    for (int tries = 0; a.core.g.Outfit == 0 && tries < 30; ++tries)
        ask(AskCoat);
    ASSERT_EQ(a.core.g.Outfit, 1);
    const auto coatOutBraidIn = [&] { return c.cmd_Question[AskCoat]->isHidden() && !c.cmd_Question[AskBraid]->isHidden(); };

    // Through the teaching steps and then the news talk, the granted coat question must stay
    // hidden and the braid question shown.
    ask(TeachWord);
    EXPECT_TRUE(coatOutBraidIn()) << "with the teaching box";
    c.txt_Talk->setPlainText(QStringLiteral("またね"));
    c.cmd_TalkOK->click();
    settle();
    EXPECT_TRUE(coatOutBraidIn()) << "with the emotion buttons";
    c.cmd_Word[0]->click();
    settle();
    EXPECT_TRUE(coatOutBraidIn() && !c.cmd_Question[TeachWord]->isHidden()) << "back at the menu";

    ask(AskOuting);
    h.clock().runFor(1500);
    settle(); // the story is told
    ASSERT_FALSE(c.cmd_RDF[0]->isHidden());
    EXPECT_TRUE(coatOutBraidIn()) << "with a story told";
    listenToAll();
    EXPECT_TRUE(coatOutBraidIn() && !c.cmd_Question[AskOuting]->isHidden()) << "back at the menu";
}

TEST_F(NewsTalk, ATitleMatchingNothingEndsInHearsayAlone)
{
    call();
    forget();
    // Talk_news runs alone on a title; one matching nothing ends in one of three hearsay endings
    // with mouth 1.
    RunToEnd(h.clock(), Talk_news(a.stage, QStringLiteral("今日の天気")));
    const QString said = seen.spoken.back().text;
    EXPECT_TRUE(said == QStringLiteral("今日の天気だってさ") || said == QStringLiteral("今日の天気らしいぜ")
                || said == QStringLiteral("今日の天気なんだって"))
        << said.toStdString();
    EXPECT_EQ(seen.spoken.back().mouth, 1);
    RunToEnd(h.clock(), Talk_news(a.stage, QStringLiteral("大会が終了")));
    EXPECT_TRUE(seen.spoken.back().text.endsWith(u'\\'));
    EXPECT_EQ(seen.spoken.back().mouth, 3);
}

} // namespace
