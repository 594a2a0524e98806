/*
 * Checks how a failed save is reported, using an AtelierHarness started during a long outing so
 * that nothing else happens while the clock runs. blockTheBook puts a folder where the book file
 * belongs, so every save fails, and messages() reads what the scripted desktop has shown. The
 * tests cover the end button waiting for its message to be closed, autosave reporting once until a
 * save succeeds, and a stop with no window keeping the report for the next start.
 */
#include "app/main_window.h"

#include "life/atelier.h"
#include "support/atelier_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class SaveReport : public ::testing::Test {
protected:
    Atelier& started()
    {
        // A long outing keeps the room quiet while many minutes of clock time pass.
        EXPECT_TRUE(h.startDuringALongOuting(AtelierHarness::at(2026, 6, 15, 14, 0)));
        return h.a();
    }
    // A folder where the book file should be: every save fails there.
    void blockTheBook()
    {
        // The file is removed first; mkpath then makes a folder with the same name, which the save
        // cannot write over.
        QFile::remove(book());
        QDir().mkpath(book());
    }
    void unblockTheBook() { QDir(book()).removeRecursively(); }
    QString book() const { return h.dataFile(QStringLiteral("book")); }
    const std::vector<ScriptedDesktop::Message>& messages() { return h.vp().desktop.messages; }

    AtelierHarness h;
};

TEST_F(SaveReport, TheEndButtonTellsOfAFailedSaveAndEndsOnceThatIsRead)
{
    Atelier& a = started();
    blockTheBook();
    // With boxesWait set, a message stays open until closeBox is called, so the test can see that
    // the end waits for it.
    h.vp().desktop.boxesWait = true;
    cmd_End_Click(a);
    EXPECT_FALSE(h.ended()) << "the message is still open";
    ASSERT_TRUE(h.vp().desktop.closeBox());
    EXPECT_TRUE(h.ended());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].text.startsWith(QStringLiteral("保存できませんでした。")));
    EXPECT_TRUE(messages()[0].text.contains(QDir::toNativeSeparators(book())));
    EXPECT_TRUE(messages()[0].text.contains(QStringLiteral("前回の保存はそのまま残っています")));
}

TEST_F(SaveReport, TheAutosaveTellsOfAProblemOnceUntilASaveSucceeds)
{
    started();
    blockTheBook();
    // Thirty minutes of clock time; however many autosaves fail in that span, the message count
    // must stay at one.
    h.clock().runFor(30 * 60 * 1000);
    EXPECT_EQ(messages().size(), 1u) << "three autosaves failed alike";
    unblockTheBook();
    // Ten unblocked minutes let one autosave write the book, and that success allows the next
    // failure to be reported again.
    h.clock().runFor(10 * 60 * 1000);
    EXPECT_TRUE(QFileInfo(book()).isFile());
    blockTheBook();
    h.clock().runFor(10 * 60 * 1000);
    EXPECT_EQ(messages().size(), 2u) << "told again after a good save";
}

TEST_F(SaveReport, WithoutAWindowTheProblemWaitsForTheNextStart)
{
    Atelier& a = started();
    blockTheBook();
    // Audience::Log is the path a stop signal takes: nothing may be shown, so the report has to
    // wait for the next start.
    Shutdown(a, Audience::Log); // a stop signal
    EXPECT_TRUE(h.ended());
    EXPECT_TRUE(messages().empty()) << "no window may be shown";
    h.drop();
    unblockTheBook();

    ASSERT_TRUE(h.start());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].text.contains(QStringLiteral("保存できませんでした。")));
    EXPECT_TRUE(messages()[0].text.contains(QDir::toNativeSeparators(book())));
    h.drop();
    // A second restart shows nothing new, because the kept report was shown once already.
    ASSERT_TRUE(h.start());
    EXPECT_EQ(messages().size(), 1u) << "told once";
}

} // namespace
