#pragma once

#include "diary_pages.h"
#include "platform/task.h"
#include "side_window.h"

#include <array>
#include <deque>
#include <functional>

class Atelier;
class QPlainTextEdit;

// "ポルンの日記帳": the diary one entry a page, opening on the newest. The
// newer entries lie to the left, as in a book read from right to left.
class Form7 final : public SideWindow {
public:
    // Reads the diary (creating it empty when missing); a diary that cannot
    // be read shows why instead of a page. `turnPage` sounds a page turning
    // and ends when the sound has ended; the page turns then.
    Form7(const QString& diaryFile, std::function<Task<>()> turnPage, QWidget* parent);

    QPlainTextEdit* Text1;
    // 0 "最後のページ", 1 "最初のページ", 2 "←" (newer), 3 "→" (older)
    std::array<QPushButton*, 4> Command1{};
    QPushButton* cmd_Close;
    const DiaryPager& pager() const { return pager_; }

protected:
    QPushButton* closeButton() const override { return cmd_Close; }

private:
    void Command1_Click(int index);
    // Turns the pages asked for, one after the other, each after its sound.
    Task<> turnPages();
    void showPage();

    QString unreadable_; // why the diary could not be read; empty when it was
    DiaryPages pages_;
    DiaryPager pager_;
    std::function<Task<>()> turnPage_;
    std::deque<int> turnsAsked_; // the buttons clicked whose pages are not turned yet
    Job turning_;                // ended with the window
};

// The diary window, shown modally.
void ShowDiaryViewer(Atelier& a, QWidget* parent);
