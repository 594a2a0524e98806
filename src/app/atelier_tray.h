#pragma once

#include <QObject>
#include <functional>
#include <memory>

class Atelier;
class DesktopCompanion;
class Form1;
class QAction;
class QEvent;
class QMenu;
class QSystemTrayIcon;
class Timer;

// Porun's icon in the desktop's tray: its tooltip tells what he is doing,
// a click shows or hides the window, and its menu holds the window, the
// call, the sound, the conversation log, the homecoming notice, the start
// with the session, what the window's close button does and the end. Made
// only where the desktop has a tray. It answers while a side window is open
// too: then its click and "ウィンドウを表示" bring that window up, the entries
// that act on the game wait for it to close, and the end closes it as its
// CLOSE would before the save.
class AtelierTray final : public QObject {
public:
    AtelierTray(Atelier& a, Form1& window, DesktopCompanion& companion);
    ~AtelierTray() override;

    static bool available();

    // The menu's entries.
    QAction* showWindow;   // "ウィンドウを隠す" / "ウィンドウを表示"
    QAction* call;         // "ポルンを呼ぶ"
    QAction* sound;        // "音を鳴らす"
    QAction* backlog;      // "会話ログ"
    QAction* notice;       // "帰宅のお知らせ"
    QAction* autostart;    // "ログイン時に起動"
    QAction* closeHides;   // "閉じるボタンでトレイに隠す"
    QAction* end;          // "終了"

    QSystemTrayIcon* icon() const { return icon_; }
    // Whether the desktop's tray holds the icon now (it may go away later);
    // a test stands in for it.
    std::function<bool()> trayShown = &AtelierTray::available;
    // Sets every entry's caption, check mark and state as the game stands.
    void refresh();

protected:
    // The window's close button hides it to the tray while the tray is there
    // and the switch is on.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void toggleWindow();
    void bringWindowUp();
    void switchAutostart(bool on);
    void hideToTray();
    void endGame();
    void showTooltip();

    Atelier& a_;
    Form1& window_;
    DesktopCompanion& companion_;
    QMenu* menu_;
    QSystemTrayIcon* icon_;
    // Keeps the tooltip with the clock (a nap that runs into the night, an
    // outing about to end).
    std::unique_ptr<Timer> tooltipClock_;
};

// Makes the tray icon once the desktop has a tray: at once, or when one
// appears later (a panel that starts after the game). Without a tray the
// game runs as it does with none.
class TrayWhenAvailable {
public:
    TrayWhenAvailable(Atelier& a, Form1& window, DesktopCompanion& companion);
    ~TrayWhenAvailable();

    AtelierTray* tray() const { return tray_.get(); }

private:
    void makeIfAvailable();

    Atelier& a_;
    Form1& window_;
    DesktopCompanion& companion_;
    std::unique_ptr<Timer> look_;
    std::unique_ptr<AtelierTray> tray_;
};
