#pragma once

#include "http_client.h"

#include <QStringList>
#include <map>

// A network of prepared answers, given at once: an address in `answers`
// gets its answer, any other fails as an unreachable server would. Without
// answers (the life simulator) every fetch fails, the same way every time.
class VirtualHttpClient final : public HttpClient {
public:
    std::unique_ptr<PendingGet> start(const HttpRequest& request) override;

    std::map<QString, HttpResponse> answers;
    QStringList asked; // every address requested, in order
};
