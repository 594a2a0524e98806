#include "virtual_http_client.h"

#include "scheduler.h"

namespace {

// An answer on its way until its moment has come.
class DelayedGet final : public PendingGet {
public:
    DelayedGet(HttpResponse response, const Scheduler& clock, DateTime arrives)
        : response_(std::move(response)), clock_(clock), arrives_(arrives)
    {
    }
    bool finished() const override { return clock_.preciseNow() >= arrives_; }
    HttpResponse result() const override { return response_; }

private:
    HttpResponse response_;
    const Scheduler& clock_;
    DateTime arrives_;
};

} // namespace

std::unique_ptr<PendingGet> VirtualHttpClient::start(const HttpRequest& request)
{
    asked << request.url;
    const auto found = answers.find(request.url);
    if (found == answers.end())
        return std::make_unique<AnsweredGet>(
            HttpResponse::failure(HttpResponse::Error::Network, QStringLiteral("no server")));
    HttpResponse response = found->second;
    if (response.body.size() > request.maxBytes)
        response = HttpResponse::failure(HttpResponse::Error::TooLarge, QStringLiteral("body too large"));
    else if (response.finalUrl.isEmpty())
        response.finalUrl = request.url;
    if (clock_ && answerDelayMs > 0)
        return std::make_unique<DelayedGet>(response, *clock_, clock_->preciseNow().addMilliseconds(answerDelayMs));
    return std::make_unique<AnsweredGet>(response);
}
