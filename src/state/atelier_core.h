#pragma once

#include "game_state.h"
#include "headless_screen.h"
#include "life_runner.h"
#include "life_state.h"
#include "platform/atelier_folders.h"
#include "platform/platform.h"
#include "platform/sequences.h"
#include "platform/settings_store.h"

#include <QString>
#include <functional>
#include <memory>

class AtelierWatcher;

struct MainTimers {
    std::unique_ptr<Timer> Light_timer;
    std::unique_ptr<Timer> small_timer;
    std::unique_ptr<Timer> talk_timer;
    std::unique_ptr<Timer> rdf_timer;
    std::unique_ptr<Timer> wink_timer;
    std::unique_ptr<Timer> fu_timer;
    std::unique_ptr<Timer> autosave_timer; // keeps a fresh save on disk
};

// The part of one running program that every module shares: its folders, the
// game state and Porun's life, the timers, the platform it runs on and the
// screen it shows on. The modules above hold it beside their own parts
// (render/stage.h, life/atelier.h).
class AtelierCore {
public:
    AtelierCore(Platform& platform, const AtelierFolders& folders);
    AtelierCore(const AtelierCore&) = delete;
    AtelierCore& operator=(const AtelierCore&) = delete;

    Platform& os;
    const QString AppDir;          // the atelier's folder, no trailing "/" (AtelierFolders)
    const QString DataDir;         // AppDir + "/dat/"
    const QString AssetDir;        // the pictures and sounds: DataDir, or an installation's share folder
    // A save cut short between its renames by the end of the last run is
    // completed before anything is read (save_journal.h); what the user must
    // hear of it, if anything.
    const QString saveJournalNote;
    SettingsStore settings;
    GameState g;
    LifeState life;
    LifeRunner runner;             // Porun's activity, walk and outing timers
    MainTimers timers;             // created and wired by whoever runs the program
    // The sequences that no timer holds: what the user's input set going (a
    // click on Porun, a button of the talk) and the end of the start-up.
    Sequences sequences;

    // The file `name` of the data folder. Names are matched without regard
    // to letter case; a name not found there is returned as given.
    QString dataPath(const QString& name) const;
    // The picture or sound `name`, matched the same way in AssetDir.
    QString assetPath(const QString& name) const;
    // Where a save records its files before it replaces any of them.
    QString saveJournal() const { return DataDir + QStringLiteral(".save-journal"); }

    // Rand: a uniform number in [0, 1), drawn afresh at each use.
    double Rand() { return os.random.next(); }
    DateTime Now() const { return os.scheduler.now(); }

    // The main window, or a headless screen while none is installed.
    Screen& screen() { return screen_ ? *screen_ : static_cast<Screen&>(headless_); }
    const Screen& screen() const { return screen_ ? *screen_ : static_cast<const Screen&>(headless_); }
    // Installs the window (nullptr goes back to the headless screen).
    void setScreen(Screen* screen) { screen_ = screen; }

    // The save problem last shown to the user, so that the autosave does not
    // show it again and again.
    QString shownSaveProblem;
    // Whether a diary entry that could not be written was shown to the user;
    // the next failure is shown again only after an entry was written.
    bool diaryProblemShown = false;

    // Follows the run for a developer tool; none in the game itself.
    AtelierWatcher* watcher = nullptr;

    // Ends the program at once (after the shutdown save, or without it for
    // the reset). Set by whoever runs the program.
    std::function<void()> endProgram;
    // False until the start-up is over. A stop request before then ends the
    // program without a save: the state is not whole yet, and the last save is.
    bool startUpOver = false;

private:
    HeadlessScreen headless_;
    Screen* screen_ = nullptr;
};
