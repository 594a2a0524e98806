#pragma once

#include "platform/qt_http_client.h"
#include "platform/qt_scheduler.h"
#include "platform/virtual_platform.h"

// The real clock and the real network, with the desktop and the sound of a
// headless run: for requests to a server the test runs itself.
struct NetworkPlatform {
    QtScheduler scheduler;
    RandomSource random{1};
    RecordingSoundPlayer sound;
    ScriptedDesktop desktop;
    QtHttpClient http;
    Platform platform{scheduler, random, sound, desktop, http};
};
