#include "feeds/feed_parse.h"
#include "commands.h"
#include "tool_io.h"

#include <QJsonArray>

// porun-tool feed FILE [--charset NAME] [--prev FILE]: the detour record a
// fetch of FILE would give, its items marked new against those of --prev.
int FeedCommand(const QStringList& args)
{
    QCommandLineParser parser;
    const QCommandLineOption charset(QStringLiteral("charset"), QStringLiteral("the header's charset"),
                                     QStringLiteral("NAME"));
    const QCommandLineOption prev(QStringLiteral("prev"), QStringLiteral("the feed held before"),
                                  QStringLiteral("FILE"));
    parser.addOptions({charset, prev});
    const std::optional<QString> path = parseArguments(parser, args);
    if (!path)
        return kUsageStatus;

    DetourFeed before;
    if (parser.isSet(prev)) {
        const std::optional<QString> prevText = readBody(parser.value(prev), parser.value(charset));
        if (!prevText)
            return 1;
        before = ParseFeed(*prevText, DetourFeed(), parser.value(prev), DateTime()).value_or(DetourFeed());
    }
    const std::optional<QString> text = readBody(*path, parser.value(charset));
    if (!text)
        return 1;
    const std::optional<DetourFeed> feed = ParseFeed(*text, before, *path, DateTime());

    QJsonArray items;
    for (int k = 0; feed && k < feed->RDF_cnt; ++k)
        items.append(QJsonObject{{QStringLiteral("title"), feed->Item_title[size_t(k)]},
                                 {QStringLiteral("link"), feed->Item_link[size_t(k)]},
                                 {QStringLiteral("new"), feed->RDF_New_flag[size_t(k)] == 1}});
    printJson({{QStringLiteral("ok"), feed.has_value()},
               {QStringLiteral("title"), feed ? feed->RDF_Title : QString()},
               {QStringLiteral("items"), items}});
    return 0;
}
