/*
 * Builds BacklogWindow from 201 log lines and checks its title, its read-only text, how a line
 * break inside an entry is laid out, and that it opens scrolled to the newest line.
 */
#include "windows/backlog_viewer.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

TEST(BacklogWindow, OpensOnTheNewestLineWithTheBalloonsBreaksUnderTheText)
{
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("2026/06/15 10:%1 ポルン%2").arg(i % 60, 2, 10, QLatin1Char('0')).arg(i);
    lines << QStringLiteral("2026/06/15 11:00 ユウ、また来たのか\\しょうがないな");
    BacklogWindow window(lines, nullptr);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("会話ログ"));
    const QStringList shown = window.Text1->toPlainText().split(u'\n');
    ASSERT_EQ(shown.size(), 202);
    EXPECT_EQ(shown[0], QStringLiteral("2026/06/15 10:00 ポルン0"));
    EXPECT_EQ(shown[200], QStringLiteral("2026/06/15 11:00 ユウ、また来たのか"));
    // The backslash splits the entry, and the second part is indented by the 17-character time
    // prefix.
    EXPECT_EQ(shown[201], QStringLiteral("                 しょうがないな"));
    EXPECT_TRUE(window.Text1->isReadOnly());
    // The scroll bar only gets a range once the window is shown.
    window.show();
    const QScrollBar* bar = window.Text1->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
}

} // namespace
