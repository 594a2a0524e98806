#include "desktop_companion.h"

#include "form1.h"
#include "state/atelier_core.h"

#include <QDir>
#include <QSettings>
#include <cstdio>

namespace {

// The desktop's own switches live apart from the game's settings store, in
// keys that nothing of the game itself reads.
QSettings desktopSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("porun_atelier"),
                     QStringLiteral("desktop"));
}

const QString kHomecomingNoticeKey = QStringLiteral("Homecoming_notice");
const QString kCloseHidesWindowKey = QStringLiteral("Close_hides_window");
const QString kToldWhereTheWindowHidesKey = QStringLiteral("Told_where_window_hides");

} // namespace

DesktopCompanion::DesktopCompanion(AtelierCore& a, Form1& window)
    : a_(a), window_(window), backlog_(a.dataPath(QStringLiteral("backlog")))
{
    backlog_.load();
    homecomingNoticeOn_ = desktopSettings().value(kHomecomingNoticeKey, true).toBool();
    closeHidesWindow_ = desktopSettings().value(kCloseHidesWindowKey, true).toBool();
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
    desktopSettings().setValue(kHomecomingNoticeKey, on);
}

void DesktopCompanion::setCloseHidesWindow(bool on)
{
    closeHidesWindow_ = on;
    desktopSettings().setValue(kCloseHidesWindowKey, on);
}

bool DesktopCompanion::toldWhereTheWindowHides() const
{
    return desktopSettings().value(kToldWhereTheWindowHidesKey, false).toBool();
}

void DesktopCompanion::rememberToldWhereTheWindowHides()
{
    desktopSettings().setValue(kToldWhereTheWindowHidesKey, true);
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
