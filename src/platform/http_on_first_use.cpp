/*
 * Makes the real client on the first start, then hands this and every later request to it.
 */
#include "http_on_first_use.h"

HttpOnFirstUse::HttpOnFirstUse(std::function<std::unique_ptr<HttpClient>()> make) : make_(std::move(make)) {}

std::unique_ptr<PendingGet> HttpOnFirstUse::start(const HttpRequest& request)
{
    if (!client_)
        client_ = make_();
    return client_->start(request);
}
