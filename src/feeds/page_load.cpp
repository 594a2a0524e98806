#include "page_load.h"

#include "platform/http_get.h"
#include "text_decoding.h"

Task<std::optional<QString>> LoadPage(Platform& os, QString url, int timeoutSeconds)
{
    if (!Desktop::isWebAddress(url))
        co_return std::nullopt;
    HttpRequest request;
    request.url = url;
    request.timeoutMs = timeoutSeconds * 1000;
    const HttpResponse response = co_await HttpGet(os.http, os.scheduler, request);
    if (!response.succeeded())
        co_return std::nullopt;
    QString markup = DecodeBody(response.body, response.charset);
    if (markup.isEmpty())
        co_return std::nullopt;
    co_return markup;
}
