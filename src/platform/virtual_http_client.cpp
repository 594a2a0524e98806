#include "virtual_http_client.h"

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
    return std::make_unique<AnsweredGet>(response);
}
