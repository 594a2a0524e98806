/*
 * Exercises HttpGet over real loopback sockets. Each test sets answers on a LocalHttpServer and
 * runs a GET to its end through getting and RunToEnd. It then checks the HttpResponse's error,
 * status, body and final address. The server's answer modes act as servers that go silent, never
 * end, drip bytes, or cut a body short or corrupt its compression. The tests check that each such
 * GET ends at its time-out or byte cap, hands back no body, and gets its connection closed. A 404
 * carries Error::None yet does not count as succeeded.
 */
#include "platform/http_get.h"
#include "support/local_http_server.h"
#include "support/network_platform.h"
#include "support/run_to_end.h"

#include <gtest/gtest.h>

namespace {

using Error = HttpResponse::Error;
using Mode = LocalHttpServer::Answer::Mode;

// Short enough for a test, long enough for any loopback answer.
constexpr int kShortTimeoutMs = 2000;

// url is taken by value, so the coroutine frame keeps its own copy across the suspension; os is a
// reference and must outlive the task.
Task<HttpResponse> getting(Platform& os, const QString url, int timeoutMs)
{
    HttpRequest request;
    request.url = url;
    request.timeoutMs = timeoutMs;
    // The time-out travels in the request, so HttpGet itself ends a wait that outlasts it.
    const HttpResponse response = co_await HttpGet(os.http, os.scheduler, request);
    co_return response;
}

class HttpGetTest : public ::testing::Test {
protected:
    // The default wait is 10,000 ms, five times the short time-out, so any loopback answer
    // arrives; the hostile cases pass a shorter one.
    HttpResponse get(const QString& url, int timeoutMs = kShortTimeoutMs * 5)
    {
        return RunToEnd(getting(net.platform, url, timeoutMs));
    }

    // net is declared before server, so it is built first and destroyed last.
    NetworkPlatform net;
    LocalHttpServer server;
};

TEST_F(HttpGetTest, GivesStatusBodyCharsetAndAddress)
{
    // The charset is quoted in Content-Type; the response holds it without the quotes.
    server.serve(QStringLiteral("/feed"), answerWith("<rdf/>", "application/rss+xml; charset=\"EUC-JP\""));
    const HttpResponse ok = get(server.url(QStringLiteral("/feed")));
    EXPECT_TRUE(ok.succeeded()) << ok.errorText.toStdString();
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "<rdf/>");
    EXPECT_EQ(ok.charset, "EUC-JP");
    EXPECT_EQ(ok.finalUrl, server.url(QStringLiteral("/feed")));

    const HttpResponse missing = get(server.url(QStringLiteral("/nothing")));
    EXPECT_EQ(missing.error, Error::None);
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.succeeded());
}

TEST_F(HttpGetTest, FollowsAtMostFiveRedirectsToWebAddresses)
{
    const auto last = answerWith("arrived");
    // Five hops end at the final answer; six is one more than HttpGet follows and ends in
    // TooManyRedirects.
    server.serveRedirects(QStringLiteral("/five"), 5, last);
    server.serveRedirects(QStringLiteral("/six"), 6, last);
    LocalHttpServer::Answer toFtp;
    toFtp.status = 301;
    toFtp.location = "ftp://127.0.0.1/feed";
    server.serve(QStringLiteral("/ftp"), toFtp);
    LocalHttpServer::Answer toFile = toFtp;
    toFile.location = "file:///etc/passwd";
    server.serve(QStringLiteral("/file"), toFile);
    // A relative Location is resolved against the requested address; it leads straight to the last
    // hop of the five-hop chain, whose body is "arrived".
    LocalHttpServer::Answer relative = toFtp;
    relative.location = "/five/5";
    server.serve(QStringLiteral("/relative"), relative);

    const HttpResponse five = get(server.url(QStringLiteral("/five")));
    EXPECT_TRUE(five.succeeded()) << five.errorText.toStdString();
    EXPECT_EQ(five.body, "arrived");
    EXPECT_EQ(five.finalUrl, server.url(QStringLiteral("/five/5")));
    EXPECT_EQ(get(server.url(QStringLiteral("/relative"))).body, "arrived");

    const struct {
        const char* path;
        Error error;
    } refused[] = {{"/six", Error::TooManyRedirects}, {"/ftp", Error::RedirectRefused}, {"/file", Error::RedirectRefused}};
    for (const auto& c : refused) {
        const HttpResponse response = get(server.url(QString::fromLatin1(c.path)));
        EXPECT_EQ(response.error, c.error) << c.path;
        EXPECT_FALSE(response.succeeded()) << c.path;
    }
}

TEST_F(HttpGetTest, RefusesAddressesThatAreNotHttpOrHttps)
{
    // ftp and file schemes, a bare word, and an http address without a host all end as BadAddress;
    // the request count of zero shows none reached a connection.
    for (const char* url : {"ftp://127.0.0.1/feed", "file:///etc/passwd", "feed", "http://"}) {
        EXPECT_EQ(get(QString::fromLatin1(url)).error, Error::BadAddress) << url;
    }
    EXPECT_EQ(server.requests(), 0);
}

// Whatever a server does, the request ends at its cap or its time-out, and
// its connection is closed then: nothing goes on reading from the server.
TEST_F(HttpGetTest, EndsEveryHostileAnswerAtItsCapOrTimeOutAndClosesItsConnection)
{
    // A 64 KiB page, large enough that the endless and dripping modes cannot hand it over in one
    // piece.
    const QByteArray page(64 * 1024, 'p');
    const struct {
        const char* what;
        Mode mode;
        Error error;
    } cases[] = {
        {"silent", Mode::Silent, Error::TimedOut},
        {"endless without length", Mode::Endless, Error::TooLarge},
        {"endless chunks", Mode::EndlessChunked, Error::TooLarge},
        {"body dripping", Mode::Drip, Error::TimedOut},
        {"head dripping", Mode::SlowHead, Error::TimedOut},
        {"shorter than its length, held open", Mode::HeldShort, Error::TimedOut},
    };
    for (const auto& c : cases) {
        LocalHttpServer::Answer answer = answerWith(page);
        answer.mode = c.mode;
        answer.sentOf = page.size() / 2;
        server.serve(QStringLiteral("/hostile"), answer);
        // A 500 ms time-out, a quarter of kShortTimeoutMs, ends the silent and dripping cases well
        // inside the two seconds allowed for their connections to close.
        const HttpResponse response = get(server.url(QStringLiteral("/hostile")), kShortTimeoutMs / 4);
        EXPECT_EQ(response.error, c.error) << c.what;
        // No part of a body is handed back on any of these errors.
        EXPECT_TRUE(response.body.isEmpty()) << c.what;
        EXPECT_TRUE(server.allClosedWithin(kShortTimeoutMs)) << c.what << ": " << server.openConnections() << " open";
    }
}

TEST_F(HttpGetTest, RefusesABodyDeclaredLargerThanTheCapWithoutReadingIt)
{
    // One byte past the default cap is declared while the server holds the answer short of it, so
    // TooLarge rather than TimedOut within the 10-second wait shows the declared length alone ends
    // the GET.
    LocalHttpServer::Answer huge = answerWith(QByteArray(HttpRequest::kDefaultMaxBytes + 1, 'x'));
    huge.mode = Mode::HeldShort;
    huge.sentOf = 1;
    server.serve(QStringLiteral("/huge"), huge);
    EXPECT_EQ(get(server.url(QStringLiteral("/huge"))).error, Error::TooLarge);
    EXPECT_TRUE(server.allClosedWithin(kShortTimeoutMs));
}

// A body that stops before its declared length or before the end of its
// compressed stream is no answer, however its connection ended.
TEST_F(HttpGetTest, TakesNoBodyWhoseContentEncodingFailsOrPassesTheCap)
{
    // A small page padded with 4,000 newlines; in every case marked whole, the response body must
    // be exactly these bytes after decoding.
    const QByteArray page = "<html><title>T</title></html>" + QByteArray(4000, '\n');
    const QByteArray packed = deflated(page);
    const struct {
        const char* what;
        QByteArray sent;
        QByteArray encoding;
        Mode mode;
        // deflate is accepted both zlib-wrapped and bare, as is gzip; an encoding not asked for, a
        // wrong check value, a stream cut short, or one inflating past the cap must not succeed.
        bool whole;
    } cases[] = {
        {"compressed page", packed, "deflate", Mode::Whole, true},
        {"bare deflate page", bareDeflated(page), "deflate", Mode::Whole, true},
        {"gzip page", gzipped(page), "gzip", Mode::Whole, true},
        {"plain page", page, "", Mode::Whole, true},
        {"plain page ended by the close", page, "", Mode::CloseDelimited, true},
        {"broken compression", withWrongChecksum(packed), "deflate", Mode::Whole, false},
        {"not compressed at all", page, "deflate", Mode::Whole, false},
        {"an encoding not asked for", page, "br", Mode::Whole, false},
        {"inflates past the cap", deflated(QByteArray(HttpRequest::kDefaultMaxBytes * 16, 'x')), "deflate", Mode::Whole,
         false},
        {"half a deflate stream", packed.left(packed.size() / 2), "deflate", Mode::Whole, false},
        {"bare deflate cut short", bareDeflated(page).chopped(4), "deflate", Mode::Whole, false},
        {"gzip without its trailer", gzipped(page).chopped(8), "gzip", Mode::Whole, false},
        {"gzip of the wrong length", withWrongChecksum(gzipped(page)), "gzip", Mode::Whole, false},
        {"compressed, cut by the close", packed.left(packed.size() / 2), "deflate", Mode::CloseDelimited, false},
        {"cut before its length", page, "", Mode::CutShort, false},
        {"compressed, cut before its length", packed, "deflate", Mode::CutShort, false},
    };
    for (const auto& c : cases) {
        LocalHttpServer::Answer answer = answerWith(c.sent, "text/html");
        answer.contentEncoding = c.encoding;
        answer.mode = c.mode;
        answer.sentOf = c.sent.size() / 2;
        // Whole answers pause halfway, so the body arrives in two pieces and decoding has to carry
        // on across them.
        if (c.mode == Mode::Whole)
            answer.pauseAfter = c.sent.size() / 2;
        server.serve(QStringLiteral("/packed"), answer);
        const HttpResponse response = get(server.url(QStringLiteral("/packed")));
        EXPECT_EQ(response.succeeded(), c.whole) << c.what << ": " << response.errorText.toStdString();
        if (c.whole) {
            EXPECT_EQ(response.body, page) << c.what;
        }
    }
}

// The tick that starts a GET returns at once; the other timers go on ticking
// while the GET waits, and the started one ticks no more.
TEST_F(HttpGetTest, KeepsTimersRunningWhileAGetStartedByATickWaits)
{
    LocalHttpServer::Answer silent;
    silent.mode = Mode::Silent;
    server.serve(QStringLiteral("/slow"), silent);
    // starts counts starter ticks, otherTicks counts the 10 ms timer's ticks, and ticksDuringWait
    // holds those that came between the GET's start and its end.
    int starts = 0;
    int otherTicks = 0;
    int ticksDuringWait = 0;
    bool waitingWhenTheTickReturned = false;
    std::optional<HttpResponse> response;
    Job waiting;
    QEventLoop loop;
    const auto other = net.scheduler.createTimer([&] { ++otherTicks; });
    other->setInterval(10);
    other->start();
    std::unique_ptr<Timer> starter;
    // starter is assigned before its first tick, so the lambda's reference to it is set when it
    // runs; stopping first means a single GET is started.
    starter = net.scheduler.createTimer([&] {
        ++starts;
        starter->stop();
        const int before = otherTicks;
        // The completion callback copies before by value because it is a local of the tick lambda,
        // which has returned long before the GET ends; the callback then quits the event loop.
        waiting = Job(runtoend::keep(getting(net.platform, server.url(QStringLiteral("/slow")), kShortTimeoutMs / 4), response),
                      [&, before] {
                          ticksDuringWait = otherTicks - before;
                          loop.quit();
                      });
        // Still running here means the tick returned without waiting for the GET.
        waitingWhenTheTickReturned = waiting.running();
    });
    starter->setInterval(5);
    starter->start();
    // Runs until the completion callback quits it, after the silent server's GET times out at 500
    // ms.
    loop.exec();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(waitingWhenTheTickReturned);
    EXPECT_GT(ticksDuringWait, 0);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->error, Error::TimedOut);
}

} // namespace
