/*
 * Serves fetches from the prepared answers. start logs the address, turns an unknown address into
 * a network failure and a body over the request's limit into a TooLarge failure, and hands the
 * response back either at once or, when there is a clock and a delay, through DelayedGet.
 */
#include "virtual_http_client.h"

#include "scheduler.h"

namespace {

// An answer on its way until its moment has come.
class DelayedGet final : public PendingGet {
public:
    // The arrival moment is fixed here, so a clock that moves on before whenFinished is called
    // leaves less of the delay to wait.
    DelayedGet(HttpResponse response, Scheduler& clock, int delayMs)
        : response_(std::move(response)), clock_(clock), arrives_(clock.preciseNow().addMilliseconds(delayMs))
    {
    }
    bool finished() const override { return clock_.preciseNow() >= arrives_; }
    HttpResponse result() const override { return response_; }
    void whenFinished(std::function<void()> call) override
    {
        arrival_ = clock_.callAfter(int(arrives_.milliseconds() - clock_.preciseNow().milliseconds()), std::move(call));
    }

private:
    HttpResponse response_;
    Scheduler& clock_;
    const DateTime arrives_;
    std::unique_ptr<Alarm> arrival_;
};

} // namespace

std::unique_ptr<PendingGet> VirtualHttpClient::start(const HttpRequest& request)
{
    asked << request.url;
    const auto found = answers.find(request.url);
    if (found == answers.end())
        return std::make_unique<AnsweredGet>(
            HttpResponse::failure(HttpResponse::Error::Network, QStringLiteral("no server")));
    // A copy, so the prepared answer stays as it was.
    HttpResponse response = found->second;
    if (response.body.size() > request.maxBytes)
        response = HttpResponse::failure(HttpResponse::Error::TooLarge, QStringLiteral("body too large"));
    else if (response.finalUrl.isEmpty())
        response.finalUrl = request.url;
    if (clock_ && answerDelayMs > 0)
        return std::make_unique<DelayedGet>(response, *clock_, answerDelayMs);
    return std::make_unique<AnsweredGet>(response);
}
