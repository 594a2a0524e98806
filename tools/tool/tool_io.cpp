/*
 * Turns a subcommand's SOURCE into an HttpResponse and prints results and errors. parseArguments
 * yields the source. answerOf then fetches it over the network when it is a web address and reads
 * it as a file otherwise, printing why any answer failed. A fetch runs the game's coroutine
 * request under a QtScheduler and spins QCoreApplication's event loop until the job's completion
 * callback quits it, so a QCoreApplication must exist first.
 */
#include "tool_io.h"

#include "platform/desktop.h"
#include "platform/http_get.h"
#include "platform/network_module.h"
#include "platform/qt_scheduler.h"
#include "state/game_state.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <cstdio>

namespace {

Task<void> keepAnswer(HttpClient& http, Scheduler& scheduler, HttpRequest request, std::optional<HttpResponse>& answer)
{
    // Writes into the caller's optional, which must outlive the task; fetched keeps it on its
    // stack until the loop returns.
    answer = co_await HttpGet(http, scheduler, request);
}

// The answer to a GET of `url`; the program's event loop runs until it came.
HttpResponse fetched(const QString& url)
{
    QtScheduler scheduler;
    const std::unique_ptr<HttpClient> http = makeSystemHttpClient();
    std::optional<HttpResponse> answer;
    // The time-out is the one a default-constructed GameState holds, and the callback ends the
    // event loop once the task is done.
    const Job job(keepAnswer(*http, scheduler, requestWithin(url, GameState().URL_timeout), answer),
                  [] { QCoreApplication::quit(); });
    // exec runs only while the job is still pending, so a job that already finished cannot leave
    // the loop waiting for a quit that already happened.
    if (job.running())
        QCoreApplication::exec();
    // An empty answer becomes a network failure, so fetched always returns a response.
    return answer.value_or(HttpResponse::failure(HttpResponse::Error::Network, QStringLiteral("no answer")));
}

std::optional<HttpResponse> answerOfFile(const QString& path, const QString& charset)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        printError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    // No more than the game takes of a page or a feed.
    constexpr qint64 kCap = HttpRequest::kDefaultMaxBytes;
    // Reading one byte past the cap tells a file of exactly kCap bytes from a larger one without
    // reading all of it; with a cap of N, any file of N+1 or more bytes yields N+1 bytes and
    // counts as too large.
    const QByteArray body = file.read(kCap + 1);
    if (file.error() != QFileDevice::NoError) {
        printError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    // A too-large file becomes a failure response rather than nullopt, so answerOf reports it like
    // a network failure.
    if (body.size() > kCap)
        return HttpResponse::failure(HttpResponse::Error::TooLarge,
                                     QStringLiteral("larger than the %1 bytes the game takes").arg(kCap));
    HttpResponse answer = HttpResponse::answer(200, body);
    answer.charset = charset.toLatin1();
    return answer;
}

} // namespace

std::optional<QString> parseArguments(QCommandLineParser& parser, const QStringList& args)
{
    parser.addPositionalArgument(QStringLiteral("SOURCE"), QStringLiteral("a local file, or an http or https address"));
    // The program name goes first because QCommandLineParser takes the first entry as the
    // executable; on zero or several positionals errorText can be empty, which printError skips.
    if (!parser.parse(QStringList{QStringLiteral("porun-tool")} + args) || parser.positionalArguments().size() != 1) {
        printError(parser.errorText());
        return std::nullopt;
    }
    return parser.positionalArguments().first();
}

std::optional<HttpResponse> answerOf(const QString& source, const QString& charset)
{
    const std::optional<HttpResponse> answer =
        Desktop::isWebAddress(source) ? fetched(source) : answerOfFile(source, charset);
    // nullopt needs no message here, as answerOfFile already printed one.
    if (answer && answer->error != HttpResponse::Error::None)
        printError(QStringLiteral("%1: %2").arg(source, answer->errorText));
    return answer;
}

void printJson(const QJsonObject& object)
{
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // Written as raw bytes, so toJson's UTF-8 reaches stdout unchanged.
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
}

void printError(const QString& message)
{
    // Empty messages print nothing, so callers can pass errorText unchecked.
    if (message.isEmpty())
        return;
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}
