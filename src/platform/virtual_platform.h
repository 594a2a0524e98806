#pragma once

#include "platform.h"
#include "virtual_http_client.h"
#include "virtual_scheduler.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <deque>

// Remembers the sounds started instead of playing them.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    void start(const QString& path) override { started.push_back(path); }
    QStringList started;
};

// A desktop without a user: message boxes are answered from a script (Yes or
// OK when the script is empty), at once or, while `boxesWait`, when a test
// closes them, and remembered, like every address and file the game asks to
// open.
class ScriptedDesktop final : public Desktop {
public:
    struct Message {
        QString text;
        QString title;
    };
    ScriptedDesktop() = default;
    ScriptedDesktop(const ScriptedDesktop&) = delete;
    ScriptedDesktop& operator=(const ScriptedDesktop&) = delete;
    // Deletes the side windows still open.
    ~ScriptedDesktop() override;

    void messageBox(const QString& text, const QString& title, Buttons buttons, Icon icon,
                    Answered answered = {}) override;
    void setBusyPointer(bool busy) override { busy_ = busy; }
    QList<QRect> availableAreas() const override { return areas; }
    bool openWebAddress(const QString& address) override;
    bool openDocument(const QString& path) override;
    bool exploreFolder(const QString& path) override;
    QString homeFolder() const override { return home; }
    // A side window is remembered by its caption and stays open, not shown,
    // until a test finishes it (its CLOSE, or done()); then `closed` runs.
    void showModal(QDialog* window, std::function<void()> closed = {}) override;
    // The side window given last and not yet finished.
    QDialog* topWindow() const override;

    bool busy() const { return busy_; }
    // Answers the newest box still waiting; false when none waits.
    bool closeBox();

    QList<QRect> areas{QRect(0, 0, 1280, 1024)};
    std::deque<Answer> answers;
    bool boxesWait = false;
    // The boxes shown while `boxesWait` and not yet closed, oldest first.
    std::vector<std::function<void()>> waitingBoxes;
    std::vector<Message> messages;
    QStringList opened;
    QString home; // none: a search for treasures finds nothing
    QStringList shownWindows;
    // Every side window given, in order; null once deleted with its parent.
    std::vector<QPointer<QDialog>> windows;

private:
    std::vector<QPointer<QDialog>> open_;
    bool busy_ = false;
};

// Everything a headless run needs: virtual time from `start`, chance from
// `seed`, no sound device, no user at the desktop and no network.
struct VirtualPlatform {
    VirtualPlatform(DateTime start, std::uint64_t seed) : scheduler(start), random(seed) {}

    VirtualScheduler scheduler;
    RandomSource random;
    RecordingSoundPlayer sound;
    ScriptedDesktop desktop;
    VirtualHttpClient http{&scheduler};
    Platform platform{scheduler, random, sound, desktop, http};
};
