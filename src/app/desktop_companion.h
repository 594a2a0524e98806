#pragma once

#include "state/atelier_watcher.h"
#include "state/backlog.h"

#include <QString>
#include <functional>

class AtelierCore;
class Form1;

// The game on the user's desktop beyond its window: the conversation log kept
// across runs, the notice when Porun comes home out of the user's sight, and
// word of what he is doing for the tray icon. It watches the atelier while it
// lives.
class DesktopCompanion final : public AtelierWatcher {
public:
    // Reads the conversation log of earlier runs and starts watching.
    DesktopCompanion(AtelierCore& a, Form1& window);
    ~DesktopCompanion() override;
    DesktopCompanion(const DesktopCompanion&) = delete;
    DesktopCompanion& operator=(const DesktopCompanion&) = delete;

    static constexpr const char* kHomecomingText = "ポルンが帰ってきた";

    // Shows a desktop notice; none is shown while it is empty (no tray).
    std::function<void(const QString& text)> notify;
    // Runs when what Porun is doing may have changed.
    std::function<void()> changed;

    const Backlog& backlog() const { return backlog_; }
    // Writes the lines said since the log was last written. It is written at
    // the end of each conversation and at each save; a failure is told once
    // on standard error.
    void writeBacklog();

    // The homecoming notice is switched on unless the user switched it off;
    // the switch is kept in the desktop settings of its own.
    bool homecomingNoticeOn() const { return homecomingNoticeOn_; }
    void setHomecomingNoticeOn(bool on);
    // With a tray, the window's close button hides the window to the tray
    // unless the user switched that off; the user is told where it went the
    // first time. Both are kept beside the homecoming notice's switch.
    bool closeHidesWindow() const { return closeHidesWindow_; }
    void setCloseHidesWindow(bool on);
    bool toldWhereTheWindowHides() const;
    void rememberToldWhereTheWindowHides();
    // Whether Porun coming home now goes unseen: the window is hidden,
    // minimised or in small mode.
    bool outOfSight() const;

    void activityStarted(int) override { tellChanged(); }
    void activityEnded(int) override { tellChanged(); }
    void walkStarted(QPoint, QPoint) override {}
    void stepped(QPoint, int) override {}
    void wentOut(int) override { tellChanged(); }
    void cameHome() override;
    void saved(int) override { writeBacklog(); }
    void said(const QString& text, int eyeFace, int mouthFace) override;
    void talkEnded() override;

private:
    void tellChanged()
    {
        if (changed)
            changed();
    }

    AtelierCore& a_;
    Form1& window_;
    Backlog backlog_;
    bool homecomingNoticeOn_;
    bool closeHidesWindow_;
    QString toldProblem_;
};
