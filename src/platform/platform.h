#pragma once

#include "desktop.h"
#include "http_client.h"
#include "random_source.h"
#include "scheduler.h"
#include "sound_player.h"

// The services the game runs on. The real program wires them to Qt and the
// wall clock; tests and the life simulator wire a virtual clock and a
// recording desktop, and a network of prepared answers.
struct Platform {
    Scheduler& scheduler;
    RandomSource& random;
    SoundPlayer& sound;
    Desktop& desktop;
    HttpClient& http;
};
