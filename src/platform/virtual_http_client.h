#pragma once

#include "http_client.h"

#include <QStringList>
#include <map>

class Scheduler;

// A network of prepared answers: an address in `answers` gets its answer, any
// other fails as an unreachable server would. Without answers (the life
// simulator) every fetch fails, the same way every time. An answer arrives
// `answerDelayMs` after its request by the clock given (through an alarm of
// that clock), at once without one.
class VirtualHttpClient final : public HttpClient {
public:
    explicit VirtualHttpClient(Scheduler* clock = nullptr) : clock_(clock) {}
    std::unique_ptr<PendingGet> start(const HttpRequest& request) override;

    std::map<QString, HttpResponse> answers;
    int answerDelayMs = 0;
    QStringList asked; // every address requested, in order

private:
    Scheduler* clock_;
};
