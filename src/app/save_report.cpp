/*
 * Turns a save's outcome into a message and sends it to the right place: a message box, or
 * standard error plus a notice file beside the data folder that the next start takes.
 */
#include "save_report.h"

#include "life/atelier.h"
#include "platform/notice_slot.h"

#include <QDir>
#include <cstdio>

namespace {

NoticeSlot noticeSlot(const Atelier& a) { return NoticeSlot(a.core.DataDir + QStringLiteral(".notice")); }

QString messageFor(const SaveOutcome& outcome)
{
    if (outcome.notSaved)
        return QStringLiteral("保存できませんでした。\r\n%1\r\n%2。\r\n前回の保存はそのまま残っています。")
            .arg(QDir::toNativeSeparators(outcome.notSaved->path), outcome.notSaved->reason);
    return {};
}

// For moments when no window may be shown: the log, and the next start.
void logForNextStart(const Atelier& a, const QString& message)
{
    std::fprintf(stderr, "porun-atelier: %s\n", qPrintable(QString(message).replace(QStringLiteral("\r\n"), QStringLiteral(" "))));
    noticeSlot(a).leave(QStringLiteral("前回の終了時のことです。\r\n") + message);
}

} // namespace

void ReportSave(Atelier& a, const SaveOutcome& outcome, Audience audience, std::function<void()> then)
{
    const QString message = messageFor(outcome);
    // A successful save forgets the last problem shown, so the same failure later is shown again,
    // even to the autosave.
    if (message.isEmpty())
        a.core.shownSaveProblem.clear();
    else if (audience == Audience::Log)
        logForNextStart(a, message);
    else if (audience == Audience::User || message != a.core.shownSaveProblem) {
        a.core.shownSaveProblem = message;
        a.core.os.desktop.messageBox(message, QStringLiteral("ポルンのアトリエ"), Desktop::Buttons::Ok, Desktop::Icon::Warning,
                                [then = std::move(then)](Desktop::Answer) {
                                    if (then)
                                        then();
                                });
        // Returning here leaves `then` to the box's callback, so it runs once, after the box is
        // closed.
        return;
    }
    if (then)
        then();
}

void ReportStopWithoutSave(const Atelier& a)
{
    logForNextStart(a, QStringLiteral("処理に手間取って終了の求めにすぐ応えられなかったため、保存せずに終了しました。\r\n"
                                      "前回の保存はそのまま残っています。"));
}

QString TakeNoticeOfLastRun(Atelier& a)
{
    NoticeSlot slot = noticeSlot(a);
    const QString notice = slot.take();
    // Once the notice is taken, the slot is set up again for the next run's notice.
    slot.reserve();
    return notice;
}
