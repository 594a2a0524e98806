/*
 * Runs the separate command-line tool built as ATELIER_TOOL as a child process and reads its
 * standard output as JSON, checking its books, feed, names and treasure commands. runTool simply
 * blocks until the tool exits. runToolServing keeps this process's event loop running, so the
 * in-process LocalHttpServer can answer the tool's requests while the test waits. Size limits are
 * taken from HttpRequest::kDefaultMaxBytes, and refused addresses must carry the book window's
 * message.
 */
#include "platform/http_client.h"
#include "platform/text_file.h"
#include "support/local_http_server.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QByteArray runTool(const QStringList& args)
{
    // waitForFinished blocks this thread, so the helper only suits commands that ask nothing of a
    // server here; a non-zero exit prints the tool's standard error.
    QProcess tool;
    tool.start(QStringLiteral(ATELIER_TOOL), args);
    EXPECT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    return tool.readAllStandardOutput();
}

// What the tool prints for `args`, the test's event loop running meanwhile
// (for the server it may ask); its exit status in `status`.
QJsonObject runToolServing(const QStringList& args, int& status)
{
    QProcess tool;
    QEventLoop loop;
    // Connected before start, so even an immediate exit ends the loop.
    QObject::connect(&tool, &QProcess::finished, &loop, &QEventLoop::quit);
    // The single shot caps the wait at 60 s; the check below tells a finished tool from a timeout.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    tool.start(QStringLiteral(ATELIER_TOOL), args);
    loop.exec();
    EXPECT_EQ(tool.state(), QProcess::NotRunning);
    status = tool.exitCode();
    // Output that is not a JSON object parses to an empty object, so ok then reads false.
    return QJsonDocument::fromJson(tool.readAllStandardOutput()).object();
}

// Pages and feeds the game refuses (larger than it takes of a response, or
// empty) are refused, with the message of the game's book window.
TEST(PorunTool, BooksAndFeedRefuseWhatTheGameRefuses)
{
    QTemporaryDir dir;
    // The smallest markup both parsers accept; it is padded with spaces to exactly c.size bytes,
    // so each limit is tested at its edge.
    const QByteArray head = "<channel rdf:about=\"x\"><title>t</title></channel><html><title>t</title></html>";
    const struct {
        const char* command;
        qint64 size;
        bool ok;
    } cases[] = {
        {"books", HttpRequest::kDefaultMaxBytes, true},
        {"books", HttpRequest::kDefaultMaxBytes + 1, false},
        {"books", 0, false},
        {"feed", HttpRequest::kDefaultMaxBytes, true},
        {"feed", HttpRequest::kDefaultMaxBytes + 1, false},
        {"feed", 0, false},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("body"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A size of 0 leaves the truncated file empty, which must be refused.
        if (c.size > 0)
            file.write(head + QByteArray(c.size - head.size(), ' '));
        file.close();
        int status = -1;
        // A file path is passed where an address would go.
        const QJsonObject result = runToolServing({QString::fromLatin1(c.command), path}, status);
        EXPECT_EQ(status, 0) << c.command << " " << c.size;
        EXPECT_EQ(result[QStringLiteral("ok")].toBool(), c.ok) << c.command << " " << c.size;
        if (QByteArray(c.command) == "books") {
            // A books list is present exactly when the page is accepted.
            EXPECT_EQ(result[QStringLiteral("books")].toArray().isEmpty(), !c.ok) << c.size;
            if (!c.ok) {
                EXPECT_EQ(result[QStringLiteral("message")].toString(), QStringLiteral("このURLは使用できません")) << c.size;
            }
        }
    }
}

// An address is fetched as the game fetches it: a body cut short or sent
// without end brings nothing.
TEST(PorunTool, BooksAndFeedFetchAnAddressThroughTheGamesRequest)
{
    using Mode = LocalHttpServer::Answer::Mode;
    LocalHttpServer server;
    const QByteArray page = "<html><title>錬金術の本</title></html>";
    const QByteArray feed = "<channel rdf:about=\"x\"><title>寄り道</title></channel>"
                            "<item rdf:about=\"y\"><title>話</title><link>http://y/</link></item>";
    server.serve(QStringLiteral("/page"), answerWith(page, "text/html; charset=UTF-8"));
    server.serve(QStringLiteral("/feed"), answerWith(feed, "text/xml; charset=UTF-8"));
    // Dropping the last 8 bytes removes the gzip trailer, so the compressed body can never be
    // completed.
    LocalHttpServer::Answer cut = answerWith(gzipped(page).chopped(8), "text/html; charset=UTF-8");
    cut.contentEncoding = "gzip";
    server.serve(QStringLiteral("/cut"), cut);
    LocalHttpServer::Answer endless;
    // The endless answer never finishes its chunked body, so only the tool's own bounds end the
    // fetch.
    endless.mode = Mode::EndlessChunked;
    server.serve(QStringLiteral("/endless"), endless);

    int status = -1;
    const QJsonObject books = runToolServing({QStringLiteral("books"), server.url(QStringLiteral("/page"))}, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(books[QStringLiteral("ok")].toBool());
    EXPECT_EQ(books[QStringLiteral("title")].toString(), QStringLiteral("錬金術の本"));
    const QJsonObject items = runToolServing({QStringLiteral("feed"), server.url(QStringLiteral("/feed"))}, status);
    EXPECT_EQ(items[QStringLiteral("title")].toString(), QStringLiteral("寄り道"));
    EXPECT_EQ(items[QStringLiteral("items")].toArray().size(), 1);

    // Both broken answers must be refused by both commands, books with the window's message.
    for (const char* path : {"/cut", "/endless"}) {
        const QString url = server.url(QString::fromLatin1(path));
        const QJsonObject refused = runToolServing({QStringLiteral("books"), url}, status);
        EXPECT_EQ(status, 0) << path;
        EXPECT_FALSE(refused[QStringLiteral("ok")].toBool()) << path;
        EXPECT_EQ(refused[QStringLiteral("message")].toString(), QStringLiteral("このURLは使用できません")) << path;
        EXPECT_FALSE(runToolServing({QStringLiteral("feed"), url}, status)[QStringLiteral("ok")].toBool()) << path;
    }
}

TEST(PorunTool, NamesPrintsWhatEachFileBrings)
{
    // Each name given prints one JSON line, in order.
    const QList<QByteArray> lines = runTool({QStringLiteral("names"), QStringLiteral("/x/setup.bat"),
                                             QStringLiteral("SETUP.BAT")})
                                        .trimmed()
                                        .split('\n');
    ASSERT_EQ(lines.size(), 2);
    const QJsonObject first = QJsonDocument::fromJson(lines[0]).object();
    EXPECT_EQ(first[QStringLiteral("name")].toString(), QStringLiteral("/x/setup.bat"));
    // The same file name gives 1 with this path and 0 as SETUP.BAT.
    EXPECT_EQ(first[QStringLiteral("heavy_metal")].toInt(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(lines[1]).object()[QStringLiteral("heavy_metal")].toInt(), 0);
}

TEST(PorunTool, TreasureSearchesTheRootAndRecordsInTheListGiven)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("root"));
    // The root holds one empty file under bin, the only candidate the walk can find.
    QDir().mkpath(root + QStringLiteral("/bin"));
    QFile program(root + QStringLiteral("/bin/tool.AppImage"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    const QString list = dir.filePath(QStringLiteral("treasure"));
    QJsonObject result;
    // A search may find nothing, so seeds 1 to 40 are tried until one run reports a treasure.
    for (int seed = 1; seed <= 40 && result[QStringLiteral("treasure")].isNull(); ++seed) {
        result = QJsonDocument::fromJson(runTool({QStringLiteral("treasure"), root, QStringLiteral("--seed"),
                                                  QString::number(seed), QStringLiteral("--frame"),
                                                  QStringLiteral("0"), QStringLiteral("--treasure"), list}))
                     .object();
        // A find ends the walk early, since nothing more is looked for.
        EXPECT_EQ(result[QStringLiteral("complete")].toBool(), result[QStringLiteral("treasure")].isNull());
        EXPECT_FALSE(result[QStringLiteral("out_of_time")].toBool());
        EXPECT_TRUE(result[QStringLiteral("picture")].isNull());
        EXPECT_TRUE(result[QStringLiteral("ms")].isDouble());
    }
    // The result names the full path, while the list records the path relative to the root.
    EXPECT_EQ(result[QStringLiteral("treasure")].toString(), program.fileName());
    EXPECT_EQ(textfile::readLines(list), QStringList{QStringLiteral("bin/tool.AppImage")}); // below the root
}

} // namespace
