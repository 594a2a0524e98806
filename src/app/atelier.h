#pragma once

#include "life/life_state.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "render/balloon.h"
#include "render/closeup.h"
#include "render/item_animation.h"
#include "render/room.h"
#include "state/game_state.h"
#include "talk/talk_state.h"

#include <QString>
#include <functional>
#include <memory>

class AtelierWatcher;
class Form1;

struct MainTimers {
    std::unique_ptr<Timer> act_timer;
    std::unique_ptr<Timer> move_timer;
    std::unique_ptr<Timer> out_timer;
    std::unique_ptr<Timer> Light_timer;
    std::unique_ptr<Timer> small_timer;
    std::unique_ptr<Timer> talk_timer;
    std::unique_ptr<Timer> rdf_timer;
    std::unique_ptr<Timer> wink_timer;
    std::unique_ptr<Timer> item_timer;
    std::unique_ptr<Timer> fu_timer;
    std::unique_ptr<Timer> autosave_timer; // keeps a fresh save on disk
};

// One running program: its folders, the game state, the room, the main
// window with its timers, and the platform it runs on.
class Atelier {
public:
    Atelier(Platform& platform, const QString& appDir);
    ~Atelier();
    Atelier(const Atelier&) = delete;
    Atelier& operator=(const Atelier&) = delete;

    Platform& os;
    const QString AppDir;          // the program's folder, no trailing "/"
    const QString DataDir;         // AppDir + "/dat/"
    SettingsStore settings;
    GameState g;
    Room room;
    LifeState life;
    ItemAnimation itemAnimation;
    Closeup closeup;
    Balloon balloon;
    TalkState talk;
    MainTimers timers;
    std::unique_ptr<Form1> form;

    // The file `name` of the data folder. Names are matched without regard
    // to letter case; a name not found there is returned as given.
    QString dataPath(const QString& name) const;

    // Rand: a uniform number in [0, 1), drawn afresh at each use.
    double Rand() { return os.random.next(); }
    DateTime Now() const { return os.scheduler.now(); }

    // The save problem last shown to the user, so that the autosave does not
    // show it again and again.
    QString shownSaveProblem;

    // Follows the run for a developer tool; none in the game itself.
    AtelierWatcher* watcher = nullptr;

    // Ends the program at once (after the shutdown save, or without it for
    // the reset). Set by whoever runs the program.
    std::function<void()> endProgram;
};
