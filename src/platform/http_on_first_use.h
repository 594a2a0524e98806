#pragma once

#include "http_client.h"
#include "made_on_first_use.h"

// Sets up the real client when the first request is made, so that a start
// that makes no request never loads the network libraries.
class HttpOnFirstUse final : public HttpClient {
public:
    explicit HttpOnFirstUse(std::function<std::unique_ptr<HttpClient>()> make) : client_(std::move(make)) {}
    std::unique_ptr<PendingGet> start(const HttpRequest& request) override { return client_.get().start(request); }

private:
    MadeOnFirstUse<HttpClient> client_;
};
