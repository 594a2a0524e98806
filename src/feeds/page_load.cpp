#include "page_load.h"

#include "text_decoding.h"

std::optional<QString> LoadPage(Platform& os, const QString& url, int timeoutSeconds)
{
    if (!Desktop::isWebAddress(url))
        return std::nullopt;
    HttpRequest request;
    request.url = url;
    request.timeoutMs = timeoutSeconds * 1000;
    const HttpResponse response = HttpGet(os.http, os.scheduler, request);
    if (!response.succeeded())
        return std::nullopt;
    QString markup = DecodeBody(response.body, response.charset);
    if (markup.isEmpty())
        return std::nullopt;
    return markup;
}
