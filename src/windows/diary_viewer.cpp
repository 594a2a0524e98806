/*
 * Builds and runs the diary window. The diary file is read once into DiaryPages, and DiaryPager
 * tracks which entry is shown. Four page buttons and CLOSE sit under the text box. Each click is
 * queued, and one coroutine works through the queue, awaiting the page-turn sound before each
 * turn. After each turn, showPage refreshes the text and the buttons' enabled states from the
 * pager. A diary that cannot be read shows the reason in place of its first page.
 */
#include "diary_viewer.h"

#include "life/atelier.h"
#include "state/timing.h"
#include "platform/safe_file.h"
#include "platform/text_file.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Indices into kPageButtons and Command1; turnPages switches on them, so their order must match
// both tables.
enum PageButton { Newest, Oldest, Newer, Older };

struct PageButtonLook {
    int x;
    const char* caption;
    const char* tip;
};

// By index; laid out from the left: newest, newer, older, oldest.
constexpr PageButtonLook kPageButtons[] = {
    {0, "最後のページ", "最近の日記を表示します"},
    {360, "最初のページ", "一番古い日記を表示します"},
    {120, "←", "次の日記"},
    {240, "→", "前の日記"},
};

// The diary's text; `unreadable` tells why when it cannot be read (too
// large, not a file, refused).
QString readDiary(const QString& path, QString* unreadable)
{
    // Every status ends by decoding file.bytes; only a status other than Read or Missing sets
    // `unreadable`.
    const safefile::ReadResult file = safefile::read(path);
    switch (file.status) {
    case safefile::ReadResult::Status::Read: break;
    // A missing diary is created empty here so that it exists from then on.
    case safefile::ReadResult::Status::Missing: textfile::writeWhole(path, QString()); break;
    default:
        *unreadable = QStringLiteral("日記を表示できません。\n%1\n%2。")
                          .arg(QDir::toNativeSeparators(file.problem.path), file.problem.reason);
    }
    return textfile::decode(file.bytes);
}

} // namespace

// unreadable_ is declared before pages_, so it is already constructed when readDiary writes to it
// in pages_'s initialiser. The pager then opens on pageCount, the newest entry.
Form7::Form7(const QString& diaryFile, std::function<Task<>()> turnPage, QWidget* parent)
    : SideWindow(QStringLiteral("ポルンの日記帳"), {466, 421}, parent),
      pages_(readDiary(diaryFile, &unreadable_)),
      pager_(DiaryPager::openedOn(pages_.pageCount())),
      turnPage_(std::move(turnPage))
{
    Text1 = new QPlainTextEdit(this);
    Text1->setGeometry(0, 0, 465, 369);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setTabChangesFocus(true);
    // Each button takes its position, caption and tip from kPageButtons by index, and its click
    // passes that index to Command1_Click.
    for (int i = 0; i < 4; ++i) {
        const PageButtonLook& look = kPageButtons[i];
        Command1[size_t(i)] = new QPushButton(QString::fromUtf8(look.caption), this);
        Command1[size_t(i)]->setGeometry(look.x, 376, 105, 17);
        Command1[size_t(i)]->setToolTip(QString::fromUtf8(look.tip));
        Command1[size_t(i)]->setAutoDefault(false);
        connect(Command1[size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    cmd_Close = new QPushButton(QStringLiteral("CLOSE"), this);
    cmd_Close->setGeometry(0, 400, 465, 17);
    cmd_Close->setDefault(true);
    connect(cmd_Close, &QPushButton::clicked, this, &QDialog::accept);
    // Tab runs left to right across the buttons as they are laid out (newest, newer, older,
    // oldest), not in index order, then on to CLOSE.
    setTabOrder(Text1, Command1[Newest]);
    setTabOrder(Command1[Newest], Command1[Newer]);
    setTabOrder(Command1[Newer], Command1[Older]);
    setTabOrder(Command1[Older], Command1[Oldest]);
    setTabOrder(Command1[Oldest], cmd_Close);
    // showPage runs first so the buttons' states are set even when the text is then replaced by
    // the reason the diary could not be read.
    showPage();
    if (!unreadable_.isEmpty())
        Text1->setPlainText(unreadable_);
    cmd_Close->setFocus();
}

void Form7::Command1_Click(int index)
{
    // Every click is queued, even while a sound plays. Only one coroutine drains the queue, so
    // three quick clicks on → turn up to three pages, one after each sound.
    turnsAsked_.push_back(index);
    if (!turning_.running())
        turning_ = Job(turnPages());
}

Task<> Form7::turnPages()
{
    while (!turnsAsked_.empty()) {
        // The index is taken only after the sound, so each turn applies to the pager as it stands
        // then. Without turnPage_, pages turn at once.
        if (turnPage_)
            co_await turnPage_();
        const int index = turnsAsked_.front();
        turnsAsked_.pop_front();
        // At the ends the pager clamps: from page 1 of 3, Older stays on 1, and on an empty diary
        // every move stays on 0.
        switch (index) {
        case Newest: pager_.toNewest(); break;
        case Oldest: pager_.toOldest(); break;
        case Newer: pager_.toNewer(); break;
        case Older: pager_.toOlder(); break;
        }
        showPage();
    }
}

void Form7::showPage()
{
    // CRLF line ends become LF before display.
    Text1->setPlainText(pages_.page(pager_.page).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The two buttons of each direction share one state: on page 3 of 3, Newest and ← are off, and
    // Oldest and → are on.
    Command1[Newest]->setEnabled(pager_.newerEnabled());
    Command1[Newer]->setEnabled(pager_.newerEnabled());
    Command1[Oldest]->setEnabled(pager_.olderEnabled());
    Command1[Older]->setEnabled(pager_.olderEnabled());
    // A button that turns itself off hands the focus on rather than losing it.
    if (QWidget* focused = focusWidget(); focused && !focused->isEnabled())
        cmd_Close->setFocus();
}

void ShowDiaryViewer(Atelier& a, QWidget* parent)
{
    // The sound lambda holds `a` by reference, so the Atelier must outlive the window.
    const auto turnPage = [&a] { return PlaySoundWait(a.core, QStringLiteral("page")); };
    a.core.os.desktop.showModal(new Form7(a.core.dataPath(QStringLiteral("diary")), turnPage, parent));
}
