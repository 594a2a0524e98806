#pragma once

#include "http_client.h"

#include <QNetworkAccessManager>

// GETs on QtNetwork. Redirects are followed here, one by one, so that each
// new address is checked before it is asked.
class QtHttpClient final : public HttpClient {
public:
    std::unique_ptr<PendingGet> start(const HttpRequest& request) override;

private:
    QNetworkAccessManager network_;
};
