/*
 * Drives the detour editor window against a harness-built atelier. The three txt_Rdf boxes show
 * the Feeds[1] to Feeds[3] addresses and store them when the window closes. Text2 with Command1
 * fetches an address through the harness's scripted HTTP answers, reports through desktop messages
 * and writes the fetched title to Feeds[0] alone. Each window is built after the state is set,
 * because the boxes already hold their text right after construction. Tests with delayed answers
 * restart the harness during a long outing and advance its virtual clock with runFor, so the
 * pending fetch, the close timers and the busy pointer can be checked at chosen moments.
 */
#include "state/outside_text.h"
#include "support/atelier_fixture.h"
#include "windows/form6.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The address the scripted HTTP fake answers in the fetch tests, and also the text typed into the
// second detour box.
const QString kFeed = QStringLiteral("http://feeds.test/news.rdf");

class Form6Test : public ::testing::Test {
protected:
    // An ASSERT in SetUp stops the test before its body when the harness can't start, so h.a() is
    // never reached after a failed start.
    void SetUp() override { ASSERT_TRUE(h.start()); }

    AtelierHarness h;
};

TEST_F(Form6Test, ShowsTheAddressesAndStoresThemOnClose)
{
    Atelier& a = h.a();
    a.core.g.Feeds[1].RDF_url = QStringLiteral("http://one.test/");
    // An empty stored address gives an empty box, checked on the second box.
    a.core.g.Feeds[2].RDF_url = QString();
    a.core.g.Feeds[3].RDF_url = QStringLiteral("http://three.test/");
    // The third detour gets a read time and a new flag, so the test can see that its state
    // survives when only the letter case of its address changes.
    a.core.g.Feeds[3].RDF_Last_read = DateTime::fromDays(46000);
    a.core.g.Feeds[3].RDF_New_flag[0] = 1;
    Form6 window(a.core);
    EXPECT_EQ(window.txt_Rdf[0]->text(), QStringLiteral("http://one.test/"));
    EXPECT_TRUE(window.txt_Rdf[1]->text().isEmpty());
    window.txt_Rdf[0]->clear();
    window.txt_Rdf[1]->setText(kFeed);
    // This differs from the stored address only in case; the checks below expect the stored
    // lowercase address and its new flag to stay as they were.
    window.txt_Rdf[2]->setText(QStringLiteral("HTTP://THREE.TEST/"));
    // Nothing is stored before CLOSE, so every state check comes after this click.
    window.cmd_Close->click();
    EXPECT_TRUE(a.core.g.Feeds[1].RDF_url.isEmpty());
    EXPECT_EQ(a.core.g.Feeds[2].RDF_url, kFeed);
    EXPECT_EQ(a.core.g.Feeds[3].RDF_url, QStringLiteral("http://three.test/"));
    EXPECT_EQ(a.core.g.Feeds[3].RDF_New_flag[0], 1);
    // CLOSE accepts the dialog rather than rejecting it.
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(Form6Test, TestsAnAddressWithTheFetchOfTheOutings)
{
    Atelier& a = h.a();
    h.vp().http.answers[kFeed] =
        HttpResponse::answer(200, QStringLiteral("<channel rdf:about=\"x\"><title>話題</title></channel>"
                                                 "<item rdf:about=\"y\"><title>t</title><link>http://y/</link></item>")
                                      .toUtf8());
    // A copy of the first stored detour, to show that a test writes only Feeds[0] and leaves the
    // stored detours alone.
    const DetourFeed detourBefore = a.core.g.Feeds[1];
    Form6 window(a.core);
    // The test button stays disabled while the address box is empty.
    EXPECT_FALSE(window.Command1->isEnabled());
    window.Text2->setText(kFeed);
    ASSERT_TRUE(window.Command1->isEnabled());
    window.Command1->click();
    // No answer is scripted for this address, so this fetch fails and produces the second message.
    window.Text2->setText(QStringLiteral("http://nowhere.test/"));
    window.Command1->click();

    const auto& messages = h.vp().desktop.messages;
    // One message per click, in click order.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, QStringLiteral("タイトル: 話題\r\nこのURLは寄り道として使用可能です"));
    EXPECT_EQ(messages[1].text, QStringLiteral("このURLは寄り道として使用できません"));
    EXPECT_EQ(messages[0].title, QStringLiteral("ポルンのアトリエ"));
    EXPECT_EQ(a.core.g.Feeds[0].RDF_Title, QStringLiteral("話題"));
    EXPECT_EQ(a.core.g.Feeds[1].RDF_url, detourBefore.RDF_url);
    EXPECT_EQ(a.core.g.Feeds[1].RDF_cnt, detourBefore.RDF_cnt);
    EXPECT_TRUE(window.isEnabled());
}

// Every address box takes no more than an address's bound; a detour keeps
// the address as its box holds it.
TEST_F(Form6Test, TheAddressBoxesHoldTheirBound)
{
    Atelier& a = h.a();
    // Longer than the bound by kFeed's length plus one, so each box must cut it to its first
    // kAddressChars characters.
    const QString address = kFeed + u'?' + QString(kAddressChars, u'q');
    Form6 window(a.core);
    for (QLineEdit* box : {window.txt_Rdf[0], window.txt_Rdf[1], window.txt_Rdf[2], window.Text2}) {
        box->setText(address);
        EXPECT_EQ(box->text(), address.left(kAddressChars));
    }
    window.cmd_Close->click();
    // The second box feeds Feeds[2], so what gets stored is the address after the cut.
    EXPECT_EQ(a.core.g.Feeds[2].RDF_url, address.left(kAddressChars));
}

TEST_F(Form6Test, StoresTheAddressesWhenTheDesktopClosesItWhileATestRuns)
{
    // Porun on a long outing, so that the seconds of the test pass quietly.
    h.drop();
    ASSERT_TRUE(h.startDuringALongOuting(h.clock().now()));
    Atelier& a = h.a();
    h.vp().http.answers[kFeed] = HttpResponse::answer(200, "<channel rdf:about=\"x\"><title>T</title></channel>");
    // Every answer arrives 5 s after its request, so the close timer's 1 s and the runFor of 2 s
    // both fall while the fetch is still pending.
    h.vp().http.answerDelayMs = 5'000;
    Form6 window(a.core);
    window.show();
    window.txt_Rdf[0]->setText(QStringLiteral("http://typed.test/"));
    window.Text2->setText(kFeed);
    // Declared before createTimer so the lambda can capture it by reference and stop its own
    // timer, which makes the close fire only once.
    std::unique_ptr<Timer> closeBox;
    closeBox = h.clock().createTimer([&] {
        closeBox->stop();
        window.close();
    });
    closeBox->setInterval(1'000);
    closeBox->start();
    window.Command1->click();
    // A running test disables the whole window.
    EXPECT_FALSE(window.isEnabled());
    h.clock().runFor(2'000);
    EXPECT_FALSE(window.isVisible());
    // Closing by the desktop rather than by CLOSE still stores the typed address in Feeds[1].
    EXPECT_EQ(a.core.g.Feeds[1].RDF_url, QStringLiteral("http://typed.test/"));
}

// The window waits for a test's answer without holding up the game; dropped
// while it waits, it cancels the request and leaves no busy pointer behind.
TEST_F(Form6Test, ATestWaitsForItsAnswerAndEndsWithTheWindow)
{
    h.drop();
    ASSERT_TRUE(h.startDuringALongOuting(h.clock().now()));
    Atelier& a = h.a();
    h.vp().http.answers[kFeed] = HttpResponse::answer(200, "<channel rdf:about=\"x\"><title>T</title></channel>");
    h.vp().http.answerDelayMs = 5'000;
    // The first pass lets the answer arrive; the second destroys the window while the fetch is
    // pending.
    for (const bool dropped : {false, true}) {
        // Cleared so that each pass's title check sees only that pass's fetch.
        a.core.g.Feeds[0] = DetourFeed();
        h.vp().desktop.messages.clear();
        auto window = std::make_unique<Form6>(a.core);
        window->Text2->setText(kFeed);
        window->Command1->click();
        EXPECT_FALSE(window->isEnabled()) << dropped;
        EXPECT_TRUE(h.vp().desktop.busy()) << dropped;
        // 4 s of a 5 s delay: the answer is still out, so no message has appeared yet.
        h.clock().runFor(4'000);
        EXPECT_TRUE(h.vp().desktop.messages.empty()) << dropped;
        if (dropped)
            window.reset();
        // Destroying the window clears the busy pointer at once; a window that is kept stays busy
        // until its answer comes.
        EXPECT_EQ(h.vp().desktop.busy(), !dropped) << dropped;
        // This passes the 5 s mark. A dropped window's cancelled request shows no message and
        // writes no title.
        h.clock().runFor(2'000);
        EXPECT_FALSE(h.vp().desktop.busy()) << dropped;
        EXPECT_EQ(h.vp().desktop.messages.size(), dropped ? 0u : 1u) << dropped;
        EXPECT_EQ(a.core.g.Feeds[0].RDF_Title, dropped ? QString() : QStringLiteral("T")) << dropped;
        if (!dropped) {
            EXPECT_TRUE(window->isEnabled());
        }
    }
}

} // namespace
