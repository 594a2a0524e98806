#include "desktop_companion.h"

#include "form1.h"
#include "platform/ini_file.h"
#include "platform/settings_store.h"
#include "state/atelier_core.h"

#include <QDir>
#include <cstdio>

namespace {

// The desktop's own switches live apart from the game's settings store, in
// a file of their own that nothing of the game itself reads.
QString desktopSettings() { return userSettingsFile(QStringLiteral("porun_atelier/desktop.ini")); }

const QString kHomecomingNoticeKey = QStringLiteral("Homecoming_notice");

// Whether the user switched the notice off; a file that cannot be read
// leaves it on.
bool noticeSwitchedOn()
{
    const inifile::Contents file = inifile::read(desktopSettings());
    return file.values.value(kHomecomingNoticeKey, true).toBool();
}

} // namespace

DesktopCompanion::DesktopCompanion(AtelierCore& a, Form1& window)
    : a_(a), window_(window), backlog_(a.dataPath(QStringLiteral("backlog")))
{
    backlog_.load();
    homecomingNoticeOn_ = noticeSwitchedOn();
    a_.watcher = this;
}

DesktopCompanion::~DesktopCompanion()
{
    if (a_.watcher == this)
        a_.watcher = nullptr;
}

void DesktopCompanion::writeBacklog()
{
    const safefile::Outcome failed = backlog_.write();
    if (!failed) {
        toldProblem_.clear();
        return;
    }
    const QString message = QStringLiteral("会話ログを保存できませんでした。%1 %2。")
                                .arg(QDir::toNativeSeparators(failed->path), failed->reason);
    if (message == toldProblem_)
        return;
    toldProblem_ = message;
    std::fprintf(stderr, "porun-atelier: %s\n", qPrintable(message));
}

void DesktopCompanion::setHomecomingNoticeOn(bool on)
{
    homecomingNoticeOn_ = on;
    if (const safefile::Outcome failed =
            inifile::update(desktopSettings(), kHomecomingNoticeKey, on ? QStringLiteral("true") : QStringLiteral("false")))
        std::fprintf(stderr, "porun-atelier: %s\n",
                     qPrintable(QStringLiteral("通知の設定を保存できませんでした。%1 %2。")
                                    .arg(QDir::toNativeSeparators(failed->path), failed->reason)));
}

bool DesktopCompanion::outOfSight() const
{
    return window_.isHidden() || window_.isMinimized() || a_.g.Small_mode == 1;
}

void DesktopCompanion::cameHome()
{
    if (homecomingNoticeOn_ && outOfSight() && notify)
        notify(QString::fromUtf8(kHomecomingText));
    tellChanged();
}

void DesktopCompanion::said(const QString& text, int, int)
{
    backlog_.add(a_.Now(), text);
    tellChanged();
}

void DesktopCompanion::talkEnded()
{
    writeBacklog();
    tellChanged();
}
