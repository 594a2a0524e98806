/*
 * Awaits one GET inside a coroutine. await_ready starts the request and skips suspending when the
 * answer is already known. Otherwise await_suspend arms both the finish call and a scheduler
 * alarm, and await_resume reads whichever came first.
 */
#include "http_get.h"

HttpRequest requestWithin(const QString& url, int timeoutSeconds)
{
    HttpRequest request;
    request.url = url;
    // With seconds turned to milliseconds, 30 gives 30000.
    request.timeoutMs = timeoutSeconds * 1000;
    return request;
}

HttpGet::HttpGet(HttpClient& client, Scheduler& scheduler, HttpRequest request)
    : client_(client), scheduler_(scheduler), request_(std::move(request))
{
}

bool HttpGet::await_ready()
{
    pending_ = client_.start(request_);
    return pending_->finished();
}

void HttpGet::await_suspend(std::coroutine_handle<> waiting)
{
    // Either call resumes the sequence, which may drop this wait: neither
    // touches it afterwards.
    pending_->whenFinished([waiting] { waiting.resume(); });
    timeout_ = scheduler_.callAfter(request_.timeoutMs, [this, waiting] {
        // Dropping the PendingGet cancels the request and tells await_resume that the time-out
        // came first.
        pending_.reset();
        waiting.resume();
    });
}

HttpResponse HttpGet::await_resume() const
{
    // No pending GET is left only when the alarm fired first.
    if (!pending_)
        return HttpResponse::failure(HttpResponse::Error::TimedOut, QStringLiteral("no answer in time"));
    return pending_->result();
}
