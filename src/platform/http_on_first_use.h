#pragma once

#include "http_client.h"

#include <functional>

// Sets up the real client when the first request is made, so that a start
// that makes no request never loads the network libraries.
class HttpOnFirstUse final : public HttpClient {
public:
    explicit HttpOnFirstUse(std::function<std::unique_ptr<HttpClient>()> make);
    std::unique_ptr<PendingGet> start(const HttpRequest& request) override;

private:
    std::function<std::unique_ptr<HttpClient>()> make_;
    std::unique_ptr<HttpClient> client_;
};
