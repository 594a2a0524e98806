#pragma once

#include "platform/network_module.h"
#include "platform/qt_scheduler.h"
#include "platform/virtual_platform.h"

// The real clock and the real network (the game's network module), with the
// desktop and the sound of a headless run: for requests to a server the test
// runs itself.
struct NetworkPlatform {
    QtScheduler scheduler;
    RandomSource random{1};
    RecordingSoundPlayer sound;
    ScriptedDesktop desktop;
    std::unique_ptr<HttpClient> client = loadNetworkModule(QStringLiteral(ATELIER_NETWORK_MODULE_PATH)).object;
    HttpClient& http = *client;
    Platform platform{scheduler, random, sound, desktop, http};
};
