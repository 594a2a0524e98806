/*
 * Prints, as one JSON object, the detour record a fetch of SOURCE would give. With --prev, that
 * source is read first and turned into the feed to compare against; then SOURCE is read the same
 * way and its items listed with their new marks. A failure to read either source returns 1. A page
 * that yields no feed still prints a JSON object with ok false and no items, and returns 0.
 */
#include "feeds/detour_fetch.h"
#include "commands.h"
#include "tool_io.h"

#include <QJsonArray>

// porun-tool feed SOURCE [--charset NAME] [--prev SOURCE]: the detour record
// a fetch of SOURCE (a file, or an address fetched) would give, its items
// marked new against those of --prev.
int FeedCommand(const QStringList& args)
{
    QCommandLineParser parser;
    const QCommandLineOption charset(QStringLiteral("charset"), QStringLiteral("the header's charset"),
                                     QStringLiteral("NAME"));
    const QCommandLineOption prev(QStringLiteral("prev"), QStringLiteral("the feed held before"),
                                  QStringLiteral("SOURCE"));
    parser.addOptions({charset, prev});
    const std::optional<QString> source = parseArguments(parser, args);
    if (!source)
        return kUsageStatus;

    DetourFeed before;
    if (parser.isSet(prev)) {
        const std::optional<HttpResponse> prevAnswer = answerOf(parser.value(prev), parser.value(charset));
        if (!prevAnswer)
            return 1;
        // A --prev page that yields no feed counts as an empty feed to compare against.
        before = FeedOfAnswer(*prevAnswer, DetourFeed(), parser.value(prev), DateTime()).value_or(DetourFeed());
    }
    const std::optional<HttpResponse> answer = answerOf(*source, parser.value(charset));
    if (!answer)
        return 1;
    const std::optional<DetourFeed> feed = FeedOfAnswer(*answer, before, *source, DateTime());

    QJsonArray items;
    // The feed check guards the loop, so a missing feed gives an empty items array.
    for (int k = 0; feed && k < feed->RDF_cnt; ++k)
        items.append(QJsonObject{{QStringLiteral("title"), feed->Item_title[size_t(k)]},
                                 {QStringLiteral("link"), feed->Item_link[size_t(k)]},
                                 {QStringLiteral("new"), feed->RDF_New_flag[size_t(k)] == 1}});
    printJson({{QStringLiteral("ok"), feed.has_value()},
               {QStringLiteral("title"), feed ? feed->RDF_Title : QString()},
               {QStringLiteral("items"), items}});
    return 0;
}
