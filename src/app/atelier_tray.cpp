/*
 * Builds the tray icon and its menu, wiring each entry to the game, the window or the
 * DesktopCompanion, and filters the window's close event. refresh recomputes captions, check marks
 * and enabled states each time the menu opens, and also updates the tooltip. The tooltip is
 * refreshed as well by the companion's changes and by a one-minute timer. An open side window, the
 * desktop's top window, changes what several entries do. TrayWhenAvailable makes the tray at once
 * if a tray exists; otherwise it checks every five seconds and stops checking once the tray is
 * made.
 */
#include "atelier_tray.h"

#include "autostart_entry.h"
#include "desktop_companion.h"
#include "form1.h"
#include "life/atelier.h"
#include "main_window.h"
#include "platform/scheduler.h"
#include "tray_status.h"
#include "windows/backlog_viewer.h"
#include "windows/side_window.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {

// The title shown on notifications and on the autostart warning box.
const QString kTitle = QStringLiteral("ポルンのアトリエ");
constexpr int kNoticeMilliseconds = 10000;
// How often a desktop without a tray is asked again whether it has one.
constexpr int kTrayLookMilliseconds = 5000;
constexpr int kTooltipMilliseconds = 60000;
// Side windows and boxes standing on each other at the end, at most: each
// closing may bring up what follows it.
constexpr int kMostOpenWindows = 8;

} // namespace

// menu_ is made without a parent and deleted in the destructor; icon_ is owned through its QObject
// parent.
AtelierTray::AtelierTray(Atelier& a, Form1& window, DesktopCompanion& companion)
    : a_(a), window_(window), companion_(companion), menu_(new QMenu), icon_(new QSystemTrayIcon(this))
{
    // With the window hidden, closing a side window is no reason to end.
    QApplication::setQuitOnLastWindowClosed(false);
    // The caption is left empty here; refresh below fills it in.
    showWindow = menu_->addAction(QString());
    call = menu_->addAction(QStringLiteral("ポルンを呼ぶ"));
    menu_->addSeparator();
    sound = menu_->addAction(QStringLiteral("音を鳴らす"));
    backlog = menu_->addAction(QStringLiteral("会話ログ"));
    notice = menu_->addAction(QStringLiteral("帰宅のお知らせ"));
    autostart = menu_->addAction(QStringLiteral("ログイン時に起動"));
    closeHides = menu_->addAction(QStringLiteral("閉じるボタンでトレイに隠す"));
    menu_->addSeparator();
    end = menu_->addAction(QStringLiteral("終了"));
    // For these checkable entries, triggered passes the new check state as `on`.
    for (QAction* action : {sound, notice, autostart, closeHides})
        action->setCheckable(true);

    connect(showWindow, &QAction::triggered, this, [this] { toggleWindow(); });
    connect(call, &QAction::triggered, this, [this] {
        bringWindowUp();
        // The call goes through the window's own button, so it runs the same handler as a click
        // there.
        window_.cmd_call->click();
    });
    // The sound switch is stored in the game state as 1 or 0.
    connect(sound, &QAction::triggered, this, [this](bool on) { a_.core.g.Sound_use = on ? 1 : 0; });
    connect(
        backlog, &QAction::triggered, this, [this] { ShowBacklog(a_.core, companion_.backlog().lines(), &window_); });
    connect(notice, &QAction::triggered, this, [this](bool on) { companion_.setHomecomingNoticeOn(on); });
    connect(autostart, &QAction::triggered, this, [this](bool on) { switchAutostart(on); });
    connect(closeHides, &QAction::triggered, this, [this](bool on) { companion_.setCloseHidesWindow(on); });
    connect(end, &QAction::triggered, this, [this] { endGame(); });
    // refresh runs just before the menu opens, so the menu always shows the current state.
    connect(menu_, &QMenu::aboutToShow, this, [this] { refresh(); });
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Only a plain click toggles the window; other activations are ignored.
        if (reason == QSystemTrayIcon::Trigger)
            toggleWindow();
    });
    window_.installEventFilter(this);

    // These callbacks are cleared again in the destructor, so the companion never calls into a
    // destroyed tray.
    companion_.changed = [this] { showTooltip(); };
    companion_.notify = [this](const QString& text) {
        // Notices are dropped while the desktop has no tray.
        if (available())
            icon_->showMessage(kTitle, text, icon_->icon(), kNoticeMilliseconds);
    };
    icon_->setIcon(QApplication::windowIcon());
    icon_->setContextMenu(menu_);
    refresh();
    icon_->show();
    tooltipClock_ = a_.core.os.scheduler.createTimer([this] { showTooltip(); });
    tooltipClock_->setInterval(kTooltipMilliseconds);
    tooltipClock_->start();
}

AtelierTray::~AtelierTray()
{
    window_.removeEventFilter(this);
    companion_.changed = nullptr;
    companion_.notify = nullptr;
    // QSystemTrayIcon does not take ownership of its context menu, so the menu is deleted here.
    delete menu_;
}

bool AtelierTray::available() { return QSystemTrayIcon::isSystemTrayAvailable(); }

void AtelierTray::refresh()
{
    const bool sideWindowOpen = a_.core.os.desktop.topWindow() != nullptr;
    // With a side window open, the window counts as out of view even when it is visible, so the
    // caption offers to show it.
    const bool outOfView = sideWindowOpen || window_.isHidden() || window_.isMinimized();
    showWindow->setText(outOfView ? QStringLiteral("ウィンドウを表示") : QStringLiteral("ウィンドウを隠す"));
    sound->setChecked(a_.core.g.Sound_use == 1);
    notice->setChecked(companion_.homecomingNoticeOn());
    autostart->setChecked(autostart::isOn());
    closeHides->setChecked(companion_.closeHidesWindow());
    // A side window takes the game's input, as in the window: the sound (a
    // setting of the status window) and the conversation log (a side window
    // itself) wait for it to close; the desktop's switches and the end do not.
    sound->setEnabled(!sideWindowOpen);
    backlog->setEnabled(!sideWindowOpen);
    // The call is open exactly when the window's button would take it.
    call->setEnabled(!sideWindowOpen && window_.cmd_call->isEnabled() && !window_.cmd_call->isHidden());
    showTooltip();
}

// TrayStatusText is evaluated afresh on each call; nothing is cached.
void AtelierTray::showTooltip() { icon_->setToolTip(TrayStatusText(a_)); }

void AtelierTray::toggleWindow()
{
    // With a side window open, the click brings the windows up rather than hiding them.
    if (a_.core.os.desktop.topWindow() || window_.isHidden() || window_.isMinimized())
        bringWindowUp();
    else
        window_.hide();
}

void AtelierTray::bringWindowUp()
{
    window_.showNormal();
    window_.raise();
    window_.activateWindow();
    // The side window is raised after the main window, so it ends up on top.
    if (QDialog* side = a_.core.os.desktop.topWindow()) {
        side->raise();
        side->activateWindow();
    }
}

bool AtelierTray::eventFilter(QObject* watched, QEvent* event)
{
    // Everything other than the window's close, when the switch is on and the tray is shown,
    // passes through unchanged.
    if (watched != &window_ || event->type() != QEvent::Close || !companion_.closeHidesWindow() || !trayShown())
        return QObject::eventFilter(watched, event);
    // Ignoring the event keeps the window open; returning true stops any further handling.
    event->ignore();
    hideToTray();
    return true;
}

void AtelierTray::hideToTray()
{
    window_.hide();
    // The flag lives in the desktop settings file, so the hint is shown once across runs.
    if (companion_.toldWhereTheWindowHides())
        return;
    companion_.rememberToldWhereTheWindowHides();
    if (companion_.notify)
        companion_.notify(QStringLiteral("トレイに隠れています"));
}

void AtelierTray::endGame()
{
    // The top side window is closed repeatedly, since each closing may bring up another. After
    // kMostOpenWindows closings, the end goes ahead regardless.
    for (int i = 0; i < kMostOpenWindows; ++i) {
        QDialog* top = a_.core.os.desktop.topWindow();
        if (!top)
            break;
        CloseSideWindow(top);
    }
    cmd_End_Click(a_);
}

void AtelierTray::switchAutostart(bool on)
{
    // An empty Outcome means success; otherwise it holds the path and the reason.
    const safefile::Outcome failed =
        on ? autostart::switchOn(QCoreApplication::applicationFilePath()) : autostart::switchOff();
    // The check mark is reread from disk, so it shows the entry's real state.
    const auto showSwitch = [this] { autostart->setChecked(autostart::isOn()); };
    if (!failed) {
        showSwitch();
        return;
    }
    // After a failure, the check mark is corrected only once the box is answered.
    a_.core.os.desktop.messageBox(QStringLiteral("ログイン時の起動を切り替えられませんでした。\r\n%1\r\n%2。")
                                 .arg(QDir::toNativeSeparators(failed->path), failed->reason),
                             kTitle, Desktop::Buttons::Ok, Desktop::Icon::Warning,
                             [showSwitch](Desktop::Answer) { showSwitch(); });
}

TrayWhenAvailable::TrayWhenAvailable(Atelier& a, Form1& window, DesktopCompanion& companion)
    : a_(a), window_(window), companion_(companion)
{
    makeIfAvailable();
    if (tray_)
        return;
    // The timer exists only when no tray was there at construction.
    look_ = a.core.os.scheduler.createTimer([this] { makeIfAvailable(); });
    look_->setInterval(kTrayLookMilliseconds);
    look_->start();
}

TrayWhenAvailable::~TrayWhenAvailable() = default;

void TrayWhenAvailable::makeIfAvailable()
{
    // Once the tray exists, later ticks do nothing.
    if (tray_ || !AtelierTray::available())
        return;
    tray_ = std::make_unique<AtelierTray>(a_, window_, companion_);
    // look_ is empty when the tray was made in the constructor.
    if (look_)
        look_->stop();
}
