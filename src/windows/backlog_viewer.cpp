/*
 * Shows the conversation log in a read-only fixed-width box with a CLOSE button. Each line's
 * balloon breaks become new lines indented past the time stamp. The view opens scrolled to the
 * end, and CLOSE accepts the dialog.
 */
#include "backlog_viewer.h"

#include "state/atelier_core.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr char16_t kBalloonBreak = u'\\';
// A log line begins with "yyyy/MM/dd HH:mm "; the rest of a line the balloon
// broke continues under its text.
constexpr int kStampWidth = 17;

} // namespace

BacklogWindow::BacklogWindow(const QStringList& lines, QWidget* parent)
    : SideWindow(QStringLiteral("会話ログ"), {466, 421}, parent)
{
    Text1 = new QPlainTextEdit(this);
    Text1->setGeometry(0, 0, 465, 393);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setReadOnly(true);
    Text1->setTabChangesFocus(true);
    Text1->setFont(QFont(QStringLiteral("IPAGothic"), 10)); // fixed width: the broken lines align
    Text1->setPlainText(shownText(lines));
    // Scrolls to the bottom and puts the cursor at the end, so the newest line shows first.
    Text1->verticalScrollBar()->setValue(Text1->verticalScrollBar()->maximum());
    Text1->moveCursor(QTextCursor::End);
    cmd_Close = new QPushButton(QStringLiteral("CLOSE"), this);
    cmd_Close->setGeometry(0, 400, 465, 17);
    cmd_Close->setDefault(true);
    connect(cmd_Close, &QPushButton::clicked, this, &QDialog::accept);
    cmd_Close->setFocus();
}

QString BacklogWindow::shownText(const QStringList& lines)
{
    // Each break becomes a newline plus 17 spaces. A log line "… A\B" thus shows B on its own
    // line, starting under A.
    const QString indent = u'\n' + QString(kStampWidth, u' ');
    QStringList shown;
    for (const QString& line : lines)
        shown << QString(line).replace(kBalloonBreak, indent);
    return shown.join(u'\n');
}

void ShowBacklog(AtelierCore& a, const QStringList& lines, QWidget* parent)
{
    // Opens the window through the desktop's modal display.
    a.os.desktop.showModal(new BacklogWindow(lines, parent));
}
