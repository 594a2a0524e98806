/*
 * Keeps the desktop-only state beside the game: the conversation backlog, loaded from the data
 * folder at construction, and three switches stored in a separate ini file. It registers itself as
 * the core's watcher. cameHome may send a notice, said appends to the backlog and talkEnded writes
 * the backlog; each of them then calls tellChanged. The notify and changed callbacks are set from
 * outside.
 */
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
const QString kCloseHidesWindowKey = QStringLiteral("Close_hides_window");
const QString kToldWhereTheWindowHidesKey = QStringLiteral("Told_where_window_hides");

// A switch as the user left it; a file that cannot be read leaves it as it
// comes.
bool switchOn(const QString& key, bool unset)
{
    // The file is reread on every call, and a missing key gives `unset`.
    const inifile::Contents file = inifile::read(desktopSettings());
    return file.values.value(key, unset).toBool();
}

void storeSwitch(const QString& key, bool on)
{
    // A failed save is only reported on stderr; the value in memory still changes.
    if (const safefile::Outcome failed =
            inifile::update(desktopSettings(), key, on ? QStringLiteral("true") : QStringLiteral("false")))
        std::fprintf(stderr, "porun-atelier: %s\n",
                     qPrintable(QStringLiteral("デスクトップの設定を保存できませんでした。%1 %2。")
                                    .arg(QDir::toNativeSeparators(failed->path), failed->reason)));
}

} // namespace

DesktopCompanion::DesktopCompanion(AtelierCore& a, Form1& window)
    : a_(a), window_(window), backlog_(a.dataPath(QStringLiteral("backlog")))
{
    backlog_.load();
    // Both switches default to on.
    homecomingNoticeOn_ = switchOn(kHomecomingNoticeKey, true);
    closeHidesWindow_ = switchOn(kCloseHidesWindowKey, true);
    a_.watcher = this;
}

DesktopCompanion::~DesktopCompanion()
{
    // The watcher is cleared only if it is still this object, so a later watcher is left in place.
    if (a_.watcher == this)
        a_.watcher = nullptr;
}

void DesktopCompanion::writeBacklog()
{
    const safefile::Outcome failed = backlog_.write();
    if (!failed) {
        // Success forgets the last problem, so a later failure is reported again.
        toldProblem_.clear();
        return;
    }
    const QString message = QStringLiteral("会話ログを保存できませんでした。%1 %2。")
                                .arg(QDir::toNativeSeparators(failed->path), failed->reason);
    // The same failure is reported only once in a row.
    if (message == toldProblem_)
        return;
    toldProblem_ = message;
    std::fprintf(stderr, "porun-atelier: %s\n", qPrintable(message));
}

void DesktopCompanion::setHomecomingNoticeOn(bool on)
{
    homecomingNoticeOn_ = on;
    storeSwitch(kHomecomingNoticeKey, on);
}

void DesktopCompanion::setCloseHidesWindow(bool on)
{
    closeHidesWindow_ = on;
    storeSwitch(kCloseHidesWindowKey, on);
}

bool DesktopCompanion::toldWhereTheWindowHides() const
{
    // This is read from the file each time and defaults to false.
    return switchOn(kToldWhereTheWindowHidesKey, false);
}

void DesktopCompanion::rememberToldWhereTheWindowHides()
{
    storeSwitch(kToldWhereTheWindowHidesKey, true);
}

bool DesktopCompanion::outOfSight() const
{
    // The game's small mode, Small_mode 1, also counts as out of sight.
    return window_.isHidden() || window_.isMinimized() || a_.g.Small_mode == 1;
}

void DesktopCompanion::cameHome()
{
    // notify may be empty, for example when no tray was made.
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
