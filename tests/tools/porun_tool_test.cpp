#include "platform/http_client.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray runTool(const QStringList& args)
{
    QProcess tool;
    tool.start(QStringLiteral(ATELIER_TOOL), args);
    EXPECT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    return tool.readAllStandardOutput();
}

// Pages and feeds larger than the game takes of a response are refused, as
// the game refuses them.
TEST(PorunTool, BooksAndFeedReadTheirFileThroughTheGamesCap)
{
    QTemporaryDir dir;
    const QByteArray head = "<channel rdf:about=\"x\"><title>t</title></channel><html><title>t</title></html>";
    const struct {
        const char* command;
        qint64 size;
        int status;
    } cases[] = {
        {"books", HttpRequest::kDefaultMaxBytes, 0},
        {"books", HttpRequest::kDefaultMaxBytes + 1, 1},
        {"feed", HttpRequest::kDefaultMaxBytes, 0},
        {"feed", HttpRequest::kDefaultMaxBytes + 1, 1},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("body"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(head + QByteArray(c.size - head.size(), ' '));
        file.close();
        QProcess tool;
        tool.start(QStringLiteral(ATELIER_TOOL), {QString::fromLatin1(c.command), path});
        ASSERT_TRUE(tool.waitForFinished(60000));
        EXPECT_EQ(tool.exitCode(), c.status) << c.command << " " << c.size;
        const QJsonObject result = QJsonDocument::fromJson(tool.readAllStandardOutput()).object();
        EXPECT_EQ(result[QStringLiteral("ok")].toBool(), c.status == 0) << c.command << " " << c.size;
    }
}

TEST(PorunTool, NamesPrintsWhatEachFileBrings)
{
    const QList<QByteArray> lines = runTool({QStringLiteral("names"), QStringLiteral("/x/setup.bat"),
                                             QStringLiteral("SETUP.BAT")})
                                        .trimmed()
                                        .split('\n');
    ASSERT_EQ(lines.size(), 2);
    const QJsonObject first = QJsonDocument::fromJson(lines[0]).object();
    EXPECT_EQ(first[QStringLiteral("name")].toString(), QStringLiteral("/x/setup.bat"));
    EXPECT_EQ(first[QStringLiteral("heavy_metal")].toInt(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(lines[1]).object()[QStringLiteral("heavy_metal")].toInt(), 0);
}

TEST(PorunTool, TreasureSearchesTheRootAndRecordsInTheListGiven)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("root"));
    QDir().mkpath(root + QStringLiteral("/bin"));
    QFile program(root + QStringLiteral("/bin/tool.AppImage"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    const QString list = dir.filePath(QStringLiteral("treasure"));
    QJsonObject result;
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
    EXPECT_EQ(result[QStringLiteral("treasure")].toString(), program.fileName());
    EXPECT_EQ(textfile::readLines(list), QStringList{QStringLiteral("bin/tool.AppImage")}); // below the root
}

} // namespace
