#pragma once

#include "http_client.h"
#include "program_module.h"

// The network module makes GETs with Qt Network. Its one entry makes a new
// client for the caller to own.
extern "C" Q_DECL_EXPORT HttpClient* atelier_make_http_client();
inline constexpr char kNetworkModuleEntry[] = "atelier_make_http_client";

// A client from the network module at `path`; when the module cannot be used
// (`problem` says why), one whose every request fails as an unreachable
// server does.
ModuleMade<HttpClient> loadNetworkModule(const QString& path);

// A client from the network module in the program's folder. A module that
// cannot be used is told once on standard error, and the game goes on as
// without a network.
std::unique_ptr<HttpClient> makeSystemHttpClient();
