#pragma once

#include "platform/platform.h"
#include "platform/task.h"

#include <QString>
#include <optional>

// Loads the web page at `url` within `timeoutSeconds` and gives its markup,
// decoded but otherwise exactly as served. Nothing when the address is not
// an http or https address, the server does not answer in time or with a
// status of 200 to 299, or the page is empty.
Task<std::optional<QString>> LoadPage(Platform& os, QString url, int timeoutSeconds);
