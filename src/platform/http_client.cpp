/*
 * Builds the two kinds of HttpResponse: a failure with its error and text, or an answer with its
 * status and body. It also takes the charset parameter out of a Content-Type value.
 */
#include "http_client.h"

#include <QList>

HttpResponse HttpResponse::failure(Error error, const QString& text)
{
    HttpResponse response;
    response.error = error;
    response.errorText = text;
    return response;
}

HttpResponse HttpResponse::answer(int status, const QByteArray& body)
{
    HttpResponse response;
    response.status = status;
    response.body = body;
    return response;
}

QByteArray charsetOfContentType(const QByteArray& contentType)
{
    for (const QByteArray& part : contentType.split(';')) {
        const QByteArray parameter = part.trimmed();
        const qsizetype equals = parameter.indexOf('=');
        // The name is matched without case, so CHARSET=utf-8 counts; the first charset parameter
        // found wins.
        if (equals < 0 || parameter.left(equals).trimmed().toLower() != "charset")
            continue;
        QByteArray value = parameter.mid(equals + 1).trimmed();
        // Quotes go only when both ends match: "EUC-JP" gives EUC-JP, but "EUC-JP' is kept as it
        // is.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        return value.trimmed();
    }
    return {};
}
