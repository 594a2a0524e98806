#include "atelier_tray.h"

#include "autostart_entry.h"
#include "desktop_companion.h"
#include "form1.h"
#include "life/atelier.h"
#include "main_window.h"
#include "platform/scheduler.h"
#include "tray_status.h"
#include "windows/backlog_viewer.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {

const QString kTitle = QStringLiteral("ポルンのアトリエ");
constexpr int kNoticeMilliseconds = 10000;
// How often a desktop without a tray is asked again whether it has one.
constexpr int kTrayLookMilliseconds = 5000;

// While a side window is up, it alone takes input, as in the window.
bool sideWindowUp() { return QApplication::activeModalWidget() != nullptr; }

} // namespace

AtelierTray::AtelierTray(Atelier& a, Form1& window, DesktopCompanion& companion)
    : a_(a), window_(window), companion_(companion), menu_(new QMenu), icon_(new QSystemTrayIcon(this))
{
    // With the window hidden, closing a side window is no reason to end.
    QApplication::setQuitOnLastWindowClosed(false);
    showWindow = menu_->addAction(QString());
    call = menu_->addAction(QStringLiteral("ポルンを呼ぶ"));
    menu_->addSeparator();
    sound = menu_->addAction(QStringLiteral("音を鳴らす"));
    backlog = menu_->addAction(QStringLiteral("会話ログ"));
    notice = menu_->addAction(QStringLiteral("帰宅のお知らせ"));
    autostart = menu_->addAction(QStringLiteral("ログイン時に起動"));
    menu_->addSeparator();
    end = menu_->addAction(QStringLiteral("終了"));
    for (QAction* action : {sound, notice, autostart})
        action->setCheckable(true);

    connect(showWindow, &QAction::triggered, this, [this] { toggleWindow(); });
    connect(call, &QAction::triggered, this, [this] {
        bringWindowUp();
        window_.cmd_call->click();
    });
    connect(sound, &QAction::triggered, this, [this](bool on) { a_.core.g.Sound_use = on ? 1 : 0; });
    connect(
        backlog, &QAction::triggered, this, [this] { ShowBacklog(a_.core, companion_.backlog().lines(), &window_); });
    connect(notice, &QAction::triggered, this, [this](bool on) { companion_.setHomecomingNoticeOn(on); });
    connect(autostart, &QAction::triggered, this, [this](bool on) { switchAutostart(on); });
    connect(end, &QAction::triggered, this, [this] { cmd_End_Click(a_); });
    connect(menu_, &QMenu::aboutToShow, this, [this] { refresh(); });
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger && !sideWindowUp())
            toggleWindow();
    });

    companion_.changed = [this] { icon_->setToolTip(TrayStatusText(a_)); };
    companion_.notify = [this](const QString& text) {
        if (available())
            icon_->showMessage(kTitle, text, icon_->icon(), kNoticeMilliseconds);
    };
    icon_->setIcon(QApplication::windowIcon());
    icon_->setContextMenu(menu_);
    refresh();
    icon_->show();
}

AtelierTray::~AtelierTray()
{
    companion_.changed = nullptr;
    companion_.notify = nullptr;
    delete menu_;
}

bool AtelierTray::available() { return QSystemTrayIcon::isSystemTrayAvailable(); }

void AtelierTray::refresh()
{
    const bool outOfView = window_.isHidden() || window_.isMinimized();
    showWindow->setText(outOfView ? QStringLiteral("ウィンドウを表示") : QStringLiteral("ウィンドウを隠す"));
    sound->setChecked(a_.core.g.Sound_use == 1);
    notice->setChecked(companion_.homecomingNoticeOn());
    autostart->setChecked(autostart::isOn());
    const bool free = !sideWindowUp();
    for (QAction* action : {showWindow, sound, backlog, notice, autostart, end})
        action->setEnabled(free);
    // The call is open exactly when the window's button would take it.
    call->setEnabled(free && window_.cmd_call->isEnabled() && !window_.cmd_call->isHidden());
    icon_->setToolTip(TrayStatusText(a_));
}

void AtelierTray::toggleWindow()
{
    if (window_.isHidden() || window_.isMinimized())
        bringWindowUp();
    else
        window_.hide();
}

void AtelierTray::bringWindowUp()
{
    window_.showNormal();
    window_.raise();
    window_.activateWindow();
}

void AtelierTray::switchAutostart(bool on)
{
    const safefile::Outcome failed =
        on ? autostart::switchOn(QCoreApplication::applicationFilePath()) : autostart::switchOff();
    const auto showSwitch = [this] { autostart->setChecked(autostart::isOn()); };
    if (!failed) {
        showSwitch();
        return;
    }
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
    look_ = a.core.os.scheduler.createTimer([this] { makeIfAvailable(); });
    look_->setInterval(kTrayLookMilliseconds);
    look_->start();
}

TrayWhenAvailable::~TrayWhenAvailable() = default;

void TrayWhenAvailable::makeIfAvailable()
{
    if (tray_ || !AtelierTray::available())
        return;
    tray_ = std::make_unique<AtelierTray>(a_, window_, companion_);
    if (look_)
        look_->stop();
}
