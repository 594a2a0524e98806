#pragma once

#include "platform/date_time.h"

#include <QString>
#include <cstdint>
#include <map>

// A run of Porun's life without a user at the desk: the real program on
// virtual time, offscreen, from a new (or a given) atelier folder.
struct SimulationSettings {
    double days = 1;              // virtual time from `start` to the end
    std::uint64_t seed = 1;
    DateTime start;
    QString name = QStringLiteral("テスト");   // given at the first meeting
    int restarts = 0;             // closings with the shutdown save, each followed by a time away
    QString folder;               // the program folder; empty for a temporary one
    QString logPath;              // the JSON-lines event log; empty for none
    QString pictures;             // the generated pictures and sounds, linked into dat/
    int food = 0;                 // Food_cnt of a new atelier; 0 keeps the default
    int materials = 0;            // each raw material of a new atelier; 0 keeps the default
    int books = 0;                // unread books of mixed genres on the shelf of a new atelier
    QString scriptPath;           // a user script (JSON lines); the run lasts at least until it is done
};

struct SimulationResult {
    double virtualDays = 0;
    double wallSeconds = 0;
    std::map<int, int> activities; // first steps run, by activity number
    int booksRead = 0;             // books read to their end
    int restarts = 0;
    int diaryEntries = 0;
    QString breach;                // what went wrong; empty when the run was sound

    // The one-line summary, as JSON.
    QString summary() const;
};

// Lets Porun live; stops at the first breach of an invariant.
SimulationResult RunLife(const SimulationSettings& settings);
