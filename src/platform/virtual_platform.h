#pragma once

#include "platform.h"
#include "virtual_http_client.h"
#include "virtual_scheduler.h"

#include <QList>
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

// A desktop without a user: message boxes are answered from a script (Yes
// or OK when the script is empty) and remembered, like every address and file
// the game asks to open.
class ScriptedDesktop final : public Desktop {
public:
    struct Message {
        QString text;
        QString title;
    };
    Answer messageBox(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    void setBusyPointer(bool busy) override { busy_ = busy; }
    QList<QRect> availableAreas() const override { return areas; }
    bool openWebAddress(const QString& address) override;
    bool openDocument(const QString& path) override;
    bool exploreFolder(const QString& path) override;
    QString homeFolder() const override { return home; }
    // Nobody is there to close a window: it is remembered by its caption and
    // left at once.
    void showModal(QDialog& window) override;

    bool busy() const { return busy_; }

    QList<QRect> areas{QRect(0, 0, 1280, 1024)};
    std::deque<Answer> answers;
    std::vector<Message> messages;
    QStringList opened;
    QString home; // none: a search for treasures finds nothing
    QStringList shownWindows;

private:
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
