#pragma once

#include "platform/platform.h"
#include "platform/task.h"

#include <QString>
#include <optional>

// The markup of a page's answer, decoded but otherwise exactly as served.
// Nothing when the answer is no success (a failure, a status outside 200 to
// 299) or the page is empty.
std::optional<QString> MarkupOfAnswer(const HttpResponse& response);

// Loads the web page at `url` within `timeoutSeconds` and gives its markup
// as MarkupOfAnswer does; nothing when the address is not an http or https
// address.
Task<std::optional<QString>> LoadPage(Platform& os, QString url, int timeoutSeconds);
