#include "tool_io.h"

#include "feeds/text_decoding.h"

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
    return DecodeBody(file.readAll(), charset.toLatin1());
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
