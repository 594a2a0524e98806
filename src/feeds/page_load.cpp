/*
 * Loads a web page's markup over HTTP and decodes the body. A failed answer, an empty page or an
 * address that is not a web address all give no markup.
 */
#include "page_load.h"

#include "platform/http_get.h"
#include "text_decoding.h"

std::optional<QString> MarkupOfAnswer(const HttpResponse& response)
{
    if (!response.succeeded())
        return std::nullopt;
    QString markup = DecodeBody(response.body, response.charset);
    if (markup.isEmpty())
        return std::nullopt;
    return markup;
}

Task<std::optional<QString>> LoadPage(Platform& os, QString url, int timeoutSeconds)
{
    if (!Desktop::isWebAddress(url))
        co_return std::nullopt;
    co_return MarkupOfAnswer(co_await HttpGet(os.http, os.scheduler, requestWithin(url, timeoutSeconds)));
}
