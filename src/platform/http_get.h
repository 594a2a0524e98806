#pragma once

#include "http_client.h"
#include "scheduler.h"

#include <coroutine>
#include <memory>

// One GET awaited in a sequence (task.h): `co_await HttpGet(client, scheduler,
// request)` returns to the event loop until the answer or the failure comes,
// and gives up, cancelling the request, when the request's time-out has
// passed on the scheduler. An answer known at once is taken without waiting.
// Dropping the waiting sequence cancels the request.
// A GET of `url` that ends within `timeoutSeconds`, with the other bounds
// at their defaults.
HttpRequest requestWithin(const QString& url, int timeoutSeconds);

class [[nodiscard]] HttpGet {
public:
    HttpGet(HttpClient& client, Scheduler& scheduler, HttpRequest request);
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    bool await_ready();
    void await_suspend(std::coroutine_handle<> waiting);
    HttpResponse await_resume() const;

private:
    HttpClient& client_;
    Scheduler& scheduler_;
    const HttpRequest request_;
    std::unique_ptr<PendingGet> pending_; // none once the time-out cancelled it
    std::unique_ptr<Alarm> timeout_;
};
