#include "tool_io.h"

#include "feeds/text_decoding.h"
#include "platform/http_client.h"

#include <QFile>
#include <QJsonDocument>
#include <cstdio>

std::optional<QString> parseArguments(QCommandLineParser& parser, const QStringList& args)
{
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("the local file"));
    if (!parser.parse(QStringList{QStringLiteral("porun-tool")} + args) || parser.positionalArguments().size() != 1) {
        printError(parser.errorText());
        return std::nullopt;
    }
    return parser.positionalArguments().first();
}

std::optional<QString> readBody(const QString& path, const QString& charset)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        printError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    // No more than the game takes of a page or a feed.
    constexpr qint64 kCap = HttpRequest::kDefaultMaxBytes;
    const QByteArray body = file.read(kCap + 1);
    if (file.error() != QFileDevice::NoError) {
        printError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    if (body.size() > kCap) {
        printError(QStringLiteral("%1 is larger than the %2 bytes the game takes of a response").arg(path).arg(kCap));
        return std::nullopt;
    }
    return DecodeBody(body, charset.toLatin1());
}

void printJson(const QJsonObject& object)
{
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
}

void printError(const QString& message)
{
    if (message.isEmpty())
        return;
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}
