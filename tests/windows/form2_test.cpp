/*
 * Exercises Form2, the book procurement window, on an AtelierHarness whose virtual platform
 * supplies HTTP answers, a desktop that holds windows and a busy pointer, and a clock. A press of
 * OK fetches the address, adds books to the shelf, records the address in the url data file and
 * saves the state; the tests cover repeated addresses, the address box's bound, record files that
 * cannot be read or written, a load that outlasts the window, and a full shelf. Each test starts
 * its own harness in SetUp.
 */
#include "app/form1.h"
#include "feeds/book_procurement.h"
#include "platform/text_file.h"
#include "state/outside_text.h"
#include "support/file_traps.h"
#include "support/atelier_fixture.h"
#include "state/persistence.h"
#include "windows/form2.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

const QString kPage = QStringLiteral("http://pages.test/tale.html");

class Form2Test : public ::testing::Test {
protected:
    // If the harness does not start, the test stops here.
    void SetUp() override { ASSERT_TRUE(h.start()); }

    AtelierHarness h;
};

TEST_F(Form2Test, TurnsAPageIntoBooksOnce)
{
    Atelier& a = h.a();
    // A title and three paragraphs make two books, per the message checked below.
    h.vp().http.answers[kPage] = HttpResponse::answer(200, "<html>\n<title>Tale</title>\n<p>a</p>\n<p>b</p>\n<p>c</p>\n</html>");
    const int before = a.core.g.ShelfCount;
    Form2 window(a.stage);
    // OK stays disabled until the box holds an address.
    EXPECT_EQ(window.lbl_msg->text(), QStringLiteral("URLを入力してOKを押してください"));
    EXPECT_FALSE(window.btn_OK->isEnabled());
    window.txt_URL->setText(kPage);
    EXPECT_TRUE(window.btn_OK->isEnabled());

    window.btn_OK->click();
    EXPECT_EQ(window.lbl_msg->text(), QStringLiteral("2冊の本を調達しました"));
    EXPECT_EQ(a.core.g.ShelfCount, before + 2);
    // The second new book sits at index before + 2 and carries the page title numbered #2.
    EXPECT_EQ(a.core.g.Shelf[size_t(before + 2)].title, QStringLiteral("Tale#2"));
    EXPECT_TRUE(window.txt_URL->text().isEmpty());
    EXPECT_TRUE(window.btn_Close->isEnabled());
    EXPECT_FALSE(h.vp().desktop.busy());

    // The same address in upper case and with a fragment counts as already procured: no book is
    // added and no second request is made.
    window.txt_URL->setText(kPage.toUpper() + QStringLiteral("#again"));
    window.btn_OK->click();
    EXPECT_EQ(window.lbl_msg->text(), QStringLiteral("このURLは既に調達済みです"));
    EXPECT_EQ(a.core.g.ShelfCount, before + 2);
    EXPECT_EQ(h.vp().http.asked.size(), 1);
}

TEST_F(Form2Test, TheBookButtonTurnsOffWhenItsWindowClosesOnAFullShelf)
{
    Atelier& a = h.a();
    QPushButton* button = h.form().cmd_supply1;
    for (const int full : {0, 1}) {
        button->setEnabled(true);
        button->click();
        ASSERT_EQ(h.vp().desktop.windows.size(), size_t(full + 1));
        // The desktop holds plain widgets, so the newest one is cast back to Form2.
        auto* window = static_cast<Form2*>(h.vp().desktop.windows.back().data());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("本の調達"));
        // The flag is set while the window is open; only closing it re-reads the flag.
        a.core.g.Full_flag = full; // what the window's procurement left
        EXPECT_TRUE(button->isEnabled()) << full << ": the window is still open";
        window->btn_Close->click();
        // Closing with a full shelf turns the button off, and with room left it stays on.
        EXPECT_EQ(button->isEnabled(), full == 0) << full;
    }
}

TEST_F(Form2Test, AnUnusableAddressLeavesTheShelf)
{
    Atelier& a = h.a();
    const int before = a.core.g.ShelfCount;
    Form2 window(a.stage);
    // An address with no answer is refused; both buttons stay usable and nothing is recorded.
    window.txt_URL->setText(QStringLiteral("http://nowhere.test/"));
    window.btn_OK->click();
    EXPECT_EQ(window.lbl_msg->text(), QStringLiteral("このURLは使用できません"));
    EXPECT_EQ(a.core.g.ShelfCount, before);
    EXPECT_TRUE(window.btn_OK->isEnabled());
    EXPECT_TRUE(window.btn_Close->isEnabled());
    EXPECT_TRUE(textfile::readLines(a.core.dataPath(QStringLiteral("url"))).isEmpty());
}

// The address box takes no more than an address's bound, and never half of
// a surrogate pair; the address is recorded as the box holds it.
TEST_F(Form2Test, TheAddressBoxHoldsItsBoundWhole)
{
    Atelier& a = h.a();
    // The address is one page query longer than kAddressChars; the box keeps only its first
    // kAddressChars characters.
    const QString address = kPage + u'?' + QString(kAddressChars, u'q');
    const QString kept = address.left(kAddressChars);
    h.vp().http.answers[kept] = HttpResponse::answer(200, "<html><title>Tale</title></html>");
    Form2 window(a.stage);
    // The emoji's two UTF-16 units would overrun the bound by one, so the whole pair is dropped
    // rather than half of it.
    window.txt_URL->setText(address.left(kAddressChars - 1) + QStringLiteral("\U0001F600"));
    EXPECT_EQ(window.txt_URL->text(), address.left(kAddressChars - 1));
    window.txt_URL->setText(address);
    EXPECT_EQ(window.txt_URL->text(), kept);
    window.btn_OK->click();
    EXPECT_EQ(window.lbl_msg->text(), QStringLiteral("1冊の本を調達しました"));
    // The record holds the kept address in upper case.
    EXPECT_EQ(textfile::readLines(a.core.dataPath(QStringLiteral("url"))), QStringList{kept.toUpper()});
}

TEST_F(Form2Test, AProcurementIsSavedAtOnceWithTheWholeState)
{
    Atelier& a = h.a();
    h.vp().http.answers[kPage] = HttpResponse::answer(200, "<html>\n<title>Tale</title>\n<p>a</p>\n<p>b</p>\n<p>c</p>\n</html>");
    Form2 window(a.stage);
    window.txt_URL->setText(kPage);
    window.btn_OK->click();
    ASSERT_EQ(window.lbl_msg->text(), QStringLiteral("2冊の本を調達しました"));
    // What a kill at this moment would leave for the next start.
    EXPECT_EQ(textfile::readLines(a.core.dataPath(QStringLiteral("book"))).size(), a.core.g.ShelfCount);
    EXPECT_EQ(textfile::readLines(a.core.dataPath(QStringLiteral("url"))), QStringList{ProcuredKey(kPage)});
    // The settings are written in the same save, with Diary_val2 at 2.
    EXPECT_EQ(SettingsStore(a.core.settings.section()).get(QStringLiteral("Diary_val2"), {}), QStringLiteral("2"));
}

TEST_F(Form2Test, NoPressAddsBooksWhenTheAddressCannotBeRecorded)
{
    Atelier& a = h.a();
    h.vp().http.answers[kPage] = HttpResponse::answer(200, "<html>\n<title>Tale</title>\n</html>");
    const QString url = a.core.dataPath(QStringLiteral("url"));
    const QString unusable = QStringLiteral("このURLは使用できません");
    const struct {
        const char* what;
        std::function<void()> make;
        bool diskFull;
        QString told; // how the message begins
    } cases[] = {
        {"a folder in place of url", [&] { QFile::remove(url); QDir().mkpath(url); }, false,
         QStringLiteral("調達済みURLの記録を読み込めません（フォルダであり、通常のファイルではありません）\r\n") + url},
        {"url a link to itself, unreadable", [&] { QFile::remove(url); QFile::link(url, url); }, false,
         QStringLiteral("調達済みURLの記録を読み込めません（")},
        {"a full disk", [] {}, true, unusable},
    };
    for (const auto& c : cases) {
        c.make();
        const int before = a.core.g.ShelfCount;
        Form2 window(a.stage);
        window.txt_URL->setText(kPage);
        {
            std::optional<FileSizeLimit> fullDisk;
            // The limit lives only inside this block, so the cleanup below can write again.
            if (c.diskFull)
                fullDisk.emplace(16);
            // Three presses show that a failure can be repeated without adding books or locking
            // the buttons.
            for (int press = 0; press < 3; ++press) {
                window.btn_OK->click();
                EXPECT_TRUE(window.lbl_msg->text().startsWith(c.told))
                    << c.what << ": " << window.lbl_msg->text().toStdString();
                EXPECT_EQ(a.core.g.ShelfCount, before) << c.what;
                EXPECT_EQ(a.core.g.Diary_val[2], 0) << c.what;
                EXPECT_TRUE(window.btn_OK->isEnabled()) << c.what;
                EXPECT_TRUE(window.btn_Close->isEnabled()) << c.what;
            }
        }
        // Restores an empty url file for the next case, whatever the case left there.
        QDir(url).removeRecursively();
        QFile::remove(url);
        ASSERT_TRUE(textfile::writeWhole(url, QString()));
    }
    EXPECT_TRUE(textfile::readLines(url).isEmpty());
}

// A procurement that cannot start, its record of used addresses a folder
// from the start, writes nothing: neither the settings nor a data file. The
// user is told which file and why.
TEST_F(Form2Test, AProcurementRefusedBeforeItsStartWritesNothing)
{
    Atelier& a = h.a();
    // An initial save makes the settings and book files exist, so they can be compared afterwards.
    ASSERT_FALSE(SaveGameState(a.core, 0).notSaved);
    h.vp().http.answers[kPage] = HttpResponse::answer(200, "<html>\n<title>Tale</title>\n</html>");
    const QString url = a.core.dataPath(QStringLiteral("url"));
    QFile::remove(url);
    QDir().mkpath(url);
    const QString settings = a.core.settings.location();
    const QString book = a.core.dataPath(QStringLiteral("book"));
    const QFileInfo settingsBefore(settings), bookBefore(book);
    // A file replaced by a new one gets a new inode, so an unchanged inode together with an
    // unchanged time shows the file was left alone.
    const auto inode = [](const QString& path) {
        struct stat st {};
        ::stat(QFile::encodeName(path).constData(), &st);
        return st.st_ino;
    };
    const auto settingsInode = inode(settings), bookInode = inode(book);

    h.form().cmd_supply1->click();
    ASSERT_FALSE(h.vp().desktop.windows.empty());
    auto* window = static_cast<Form2*>(h.vp().desktop.windows.back().data());
    window->txt_URL->setText(kPage);
    window->btn_OK->click();
    EXPECT_EQ(window->lbl_msg->text(),
              QStringLiteral("調達済みURLの記録を読み込めません（フォルダであり、通常のファイルではありません）\r\n") + url);
    // Refused before the fetch: no HTTP request was made.
    EXPECT_TRUE(h.vp().http.asked.isEmpty());
    window->btn_Close->click();
    EXPECT_EQ(inode(settings), settingsInode) << "the settings file was not written again";
    EXPECT_EQ(inode(book), bookInode);
    EXPECT_EQ(QFileInfo(settings).lastModified(), settingsBefore.lastModified());
    EXPECT_EQ(QFileInfo(book).lastModified(), bookBefore.lastModified());
}

// The page loads while the game goes on: the window says so and holds its
// buttons; dropped meanwhile, it cancels the request, adds no book and
// leaves no busy pointer behind.
TEST_F(Form2Test, APageLoadsWhileTheGameGoesOnAndEndsWithTheWindow)
{
    // Porun on a long outing, so that the seconds of the load pass quietly.
    h.drop();
    // The harness is restarted during a long outing so that the seconds of the load pass without
    // other events.
    ASSERT_TRUE(h.startDuringALongOuting(h.clock().now()));
    Atelier& a = h.a();
    h.vp().http.answers[kPage] = HttpResponse::answer(200, "<html>\n<title>Tale</title>\n<p>a</p>\n<p>b</p>\n<p>c</p>\n</html>");
    // Answers arrive after 5 s, so at 4 s the load is still in progress.
    h.vp().http.answerDelayMs = 5'000;
    for (const bool dropped : {true, false}) {
        const int before = a.core.g.ShelfCount;
        auto window = std::make_unique<Form2>(a.stage);
        window->txt_URL->setText(kPage);
        window->btn_OK->click();
        h.clock().runFor(4'000);
        EXPECT_EQ(window->lbl_msg->text(), QStringLiteral("調達中...")) << dropped;
        EXPECT_FALSE(window->btn_OK->isEnabled()) << dropped;
        EXPECT_FALSE(window->btn_Close->isEnabled()) << dropped;
        EXPECT_TRUE(h.vp().desktop.busy()) << dropped;
        if (dropped)
            window.reset();
        EXPECT_EQ(h.vp().desktop.busy(), !dropped) << dropped;
        // At 6 s the answer time has passed: a dropped window adds nothing and records nothing,
        // while a kept one gets both books.
        h.clock().runFor(2'000);
        EXPECT_FALSE(h.vp().desktop.busy()) << dropped;
        EXPECT_EQ(a.core.g.ShelfCount, dropped ? before : before + 2) << dropped;
        EXPECT_EQ(textfile::readLines(a.core.dataPath(QStringLiteral("url"))),
                  dropped ? QStringList() : QStringList{ProcuredKey(kPage)})
            << dropped;
        if (!dropped) {
            EXPECT_EQ(window->lbl_msg->text(), QStringLiteral("2冊の本を調達しました"));
            EXPECT_TRUE(window->btn_Close->isEnabled());
        }
    }
}

TEST_F(Form2Test, AFullShelfClosesTheProcurement)
{
    Atelier& a = h.a();
    // With the shelf full, OK stays disabled even once an address is typed.
    a.core.g.Full_flag = 1;
    Form2 window(a.stage);
    window.txt_URL->setText(kPage);
    EXPECT_FALSE(window.btn_OK->isEnabled());
}

} // namespace
