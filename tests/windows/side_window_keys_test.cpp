/*
 * Checks keyboard handling in the side windows by sending key events straight to widgets of a
 * started harness. Enter in an address box triggers the button that suits that box. In book
 * procurement it fetches the page into the shelf without closing the window. In the detour editor,
 * Text2 runs a test only when it holds text, while a detour box closes the window and stores the
 * addresses. For Escape, each side window is opened through its Show function and found as the
 * desktop's top window; it must close with an Accepted result.
 */
#include "support/atelier_fixture.h"
#include "windows/backlog_viewer.h"
#include "windows/diary_viewer.h"
#include "windows/form2.h"
#include "windows/form6.h"
#include "windows/status_window.h"
#include "windows/supply_window.h"
#include "windows/treasure_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A press of `key` on `widget`, as from the keyboard: what the widget leaves
// goes on to its window.
void press(QWidget* widget, int key)
{
    // Only a press is sent, with no release; sendEvent delivers it synchronously, so its effects
    // can be checked on the next line.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

class SideWindowKeys : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(h.start()); }

    AtelierHarness h;
};

TEST_F(SideWindowKeys, EnterInAnAddressBoxPressesTheWindowsObviousButton)
{
    Atelier& a = h.a();
    const QString page = QStringLiteral("http://pages.test/tale.html");
    const QString feed = QStringLiteral("http://feeds.test/news.rdf");
    // A page with a title and two paragraphs; fetching it through the book window is what raises
    // ShelfCount.
    h.vp().http.answers[page] = HttpResponse::answer(200, "<html>\n<title>Tale</title>\n<p>a</p>\n<p>b</p>\n</html>");
    h.vp().http.answers[feed] = HttpResponse::answer(200, "<channel rdf:about=\"x\"><title>t</title></channel>");

    // The book procurement's address: OK.
    const int before = a.core.g.ShelfCount;
    Form2 books(a.stage);
    books.show(); // a hidden window's default button takes no Enter
    bool booksClosed = false;
    QObject::connect(&books, &QDialog::finished, [&booksClosed] { booksClosed = true; });
    books.txt_URL->setText(page);
    // Return in the URL box fetches the page. The shelf grows and finished is never emitted.
    press(books.txt_URL, Qt::Key_Return);
    EXPECT_GT(a.core.g.ShelfCount, before);
    EXPECT_FALSE(booksClosed);

    // The detour editor's address to test: テスト, not the window's CLOSE;
    // nothing while the box is empty.
    Form6 detours(a.core);
    detours.show();
    bool closed = false;
    QObject::connect(&detours, &QDialog::finished, [&closed] { closed = true; });
    // Enter in the still empty Text2: no request reaches the fake HTTP and the window stays open.
    press(detours.Text2, Qt::Key_Enter);
    EXPECT_FALSE(h.vp().http.asked.contains(feed));
    EXPECT_FALSE(closed);
    detours.Text2->setText(feed);
    press(detours.Text2, Qt::Key_Enter);
    // asked records every requested address, so this shows that Enter reached the test button.
    EXPECT_TRUE(h.vp().http.asked.contains(feed));
    EXPECT_FALSE(closed);
    // In a detour's own box Enter still closes, storing the addresses.
    detours.txt_Rdf[0]->setText(feed);
    press(detours.txt_Rdf[0], Qt::Key_Return);
    EXPECT_TRUE(closed);
    // The first detour box maps to Feeds[1].
    EXPECT_EQ(a.core.g.Feeds[1].RDF_url, feed);
}

TEST_F(SideWindowKeys, EscapeClosesEverySideWindowThroughItsClose)
{
    Atelier& a = h.a();
    // The caption each window must carry, paired with the call that opens it.
    const std::pair<const char*, std::function<void()>> windows[] = {
        {"本の調達", [&] { ShowBookProcurement(a.stage, {}); }},
        {"食材・素材の調達", [&] { ShowSupplyWindow(a.core.g, a.core.os.desktop, &h.form()); }},
        {"アトリエの状態", [&] { ShowStatusWindow(a, &h.form(), [] {}); }},
        {"寄り道", [&] { ShowDetourEditor(a.core); }},
        {"ポルンの宝箱", [&] { ShowTreasureBox(a.core, &h.form(), {}); }},
        {"ポルンの日記帳", [&] { ShowDiaryViewer(a, &h.form()); }},
        {"会話ログ", [&] { ShowBacklog(a.core, {QStringLiteral("やあ")}, &h.form()); }},
    };
    for (const auto& [caption, open] : windows) {
        // Puts the window's caption on every failure message in this pass.
        SCOPED_TRACE(caption);
        open();
        // The opened window is found through the fake desktop rather than returned by the Show
        // function.
        QDialog* window = h.vp().desktop.topWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(caption));
        press(window, Qt::Key_Escape);
        // No top window left means Escape closed it.
        EXPECT_EQ(h.vp().desktop.topWindow(), nullptr);
        // Accepted even though Escape normally rejects a dialog, because each window routes Escape
        // through its CLOSE.
        EXPECT_EQ(window->result(), QDialog::Accepted) << "closed by its CLOSE";
    }
}

} // namespace
