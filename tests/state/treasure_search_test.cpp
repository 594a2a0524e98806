#include "state/treasure_search.h"

#include "platform/picture.h"
#include "platform/qt_scheduler.h"
#include "platform/random_source.h"
#include "platform/text_file.h"
#include "platform/virtual_scheduler.h"
#include "state/game_state.h"

#include <QColor>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QThread>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A home folder with treasures and pictures, some in places the search must
// never reach, and a data folder for the two lists.
class TreasureSearchTest : public ::testing::Test {
protected:
    TreasureSearchTest()
    {
        home = dir.path() + QStringLiteral("/home");
        places = {home, dir.path() + QStringLiteral("/treasure"), dir.path() + QStringLiteral("/picture")};
        QDir().mkpath(home);
        textfile::writeLines(places.treasureFile, {});
        textfile::writeLines(places.pictureFile, {});
        g.Item_cnt[4] = 1;
        g.Item_cnt[8] = 1;
    }

    QString make(const QString& relative, const QByteArray& content = "x")
    {
        const QString path = home + u'/' + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }
    QString makePicture(const QString& relative)
    {
        const QString path = make(relative, {});
        QImage(4, 4, QImage::Format_RGB32).save(path, "BMP");
        return path;
    }
    TreasureFind search(Scheduler& clock) { return TreasureSearch(g, places, clock, random, senses); }
    TreasureFind search() { return search(virtualClock); }

    // Searches until nothing new has turned up for a long while; every
    // search finds a remaining treasure with at least one chance in four.
    QSet<QString> everythingFound(bool pictures)
    {
        QSet<QString> found;
        for (int quiet = 0; quiet < 60; ++quiet) {
            const TreasureFind find = search();
            const QString path = pictures ? find.picture : find.treasure;
            if (!path.isEmpty() && !found.contains(path)) {
                found.insert(path);
                quiet = 0;
            }
        }
        return found;
    }

    QTemporaryDir dir;
    QString home;
    TreasurePlaces places;
    GameState g;
    RandomSource random{7};
    VirtualScheduler virtualClock{DateTime::fromDays(46000)};
    TreasureSenses senses = DesktopSenses();
};

TEST_F(TreasureSearchTest, FindsEveryVisibleTreasureOnceAndNothingHidden)
{
    const QSet<QString> visible{
        make(QStringLiteral("tool.exe")),
        make(QStringLiteral("games/Setup.EXE.old")),      // a further extension after ".EXE"
        make(QStringLiteral("apps/viewer.desktop")),
        make(QStringLiteral("apps/deep/er/Player.AppImage")),
        make(QStringLiteral("icons/star.ico")),
    };
    make(QStringLiteral(".hidden/secret.exe"));
    make(QStringLiteral("apps/.dot.exe"));
    make(QStringLiteral("notes.txt"));
    make(QStringLiteral("한국/도구.exe")); // a path the data files cannot hold
    QDir().mkpath(home + QStringLiteral("/tool.exe.d"));  // a folder is no treasure
    ASSERT_TRUE(QFile::link(home, home + QStringLiteral("/apps/loop")));
    ASSERT_TRUE(QFile::link(dir.path(), home + QStringLiteral("/outside")));
    make(QStringLiteral("../elsewhere.exe")); // reachable only through the link

    g.Item_cnt[8] = 0;
    EXPECT_EQ(everythingFound(false), visible);
    QSet<QString> listed;
    for (const QString& line : g.TreasureList)
        listed.insert(TreasureFilePath(home, line));
    EXPECT_EQ(listed, visible);
    EXPECT_EQ(textfile::readLines(places.treasureFile).size(), visible.size());
    EXPECT_TRUE(textfile::readLines(places.pictureFile).isEmpty());
}

TEST_F(TreasureSearchTest, KnownPathsInAnyLetterCaseAreNotFoundAgain)
{
    const QString tool = make(QStringLiteral("Tool.exe"));
    const QString icon = make(QStringLiteral("star.ico"));
    textfile::writeLines(places.treasureFile, {tool.toUpper()});
    g.Item_cnt[8] = 0;
    EXPECT_EQ(everythingFound(false), QSet<QString>{icon});
}

TEST_F(TreasureSearchTest, OnlyTheItemsMadeAreLookedFor)
{
    make(QStringLiteral("tool.exe"));
    makePicture(QStringLiteral("photo.bmp"));
    g.Item_cnt[4] = 0;
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(search().treasure.isEmpty());
    g.Item_cnt[8] = 0;
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(search().picture.isEmpty());
    EXPECT_TRUE(textfile::readLines(places.treasureFile).isEmpty());
}

TEST_F(TreasureSearchTest, APictureIsTakenOnlyWhenItLoads)
{
    const QString photo = makePicture(QStringLiteral("album/photo.BMP"));
    make(QStringLiteral("album2/broken.jpg"), "not a picture");
    make(QStringLiteral("album3/photo.jpeg"));
    g.Item_cnt[4] = 0;
    EXPECT_EQ(everythingFound(true), QSet<QString>{photo});
    EXPECT_EQ(g.PicturePending, 1);
    EXPECT_EQ(textfile::readLines(places.pictureFile), QStringList{QStringLiteral("album/photo.BMP")});

    g.PicturePending = 0;
    QFile::remove(places.pictureFile);
    TreasureFind find;
    while (find.picture.isEmpty())
        find = search();
    EXPECT_EQ(find.pictureImage.size(), kFramedPictureSize); // decoded straight to the frame's size
    EXPECT_EQ(g.PicturePending, 1);
}

// A bitmap of 6000 x 4000 pixels at 8 bits, run-length encoded: a palette of
// two colours and the code that ends the picture at once, 64 bytes in all.
QByteArray runLengthBitmapClaiming24Megapixels()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    constexpr quint32 kPixelsAt = 14 + 40 + 2 * 4;
    out.writeRawData("BM", 2);
    out << quint32(kPixelsAt + 2) << quint32(0) << kPixelsAt;
    out << quint32(40) << qint32(6000) << qint32(4000) << quint16(1) << quint16(8) << quint32(1) // BI_RLE8
        << quint32(2) << qint32(2835) << qint32(2835) << quint32(2) << quint32(0);
    out << quint32(0x000000) << quint32(0xFFFFFF);
    out << quint8(0) << quint8(1); // the end of the picture
    return bytes;
}

// A picture is judged by its header first: one that claims more pixels than
// the bound, or that its decoder would decode whole into more memory than
// the bound, is never decoded, however small its file.
TEST_F(TreasureSearchTest, PicturesPastTheSizeBoundAreRefused)
{
    // 1-bit pictures: small in memory and on disk, large when decoded.
    const auto bilevel = [](int w, int h) {
        QImage image(w, h, QImage::Format_Mono);
        image.fill(1);
        return image;
    };
    QByteArray claimsHuge = "BM";
    // File header, an info header for 60000 x 60000 at one bit, a palette, 16 bytes of pixels.
    claimsHuge.append(QByteArray::fromHex("3e000000000000003e000000"
                                          "2800000060ea000060ea000001000100000000000000000000000000000000000000000000000000"));
    claimsHuge.append(QByteArray::fromHex("000000ffffffff00"));
    claimsHuge.append(QByteArray(16, '\xff'));
    const struct {
        const char* what;
        QString path;
        bool taken;
    } cases[] = {
        {"a photograph within the bound, decoded straight to the frame's size", make(QStringLiteral("a/fits.jpg"), {}),
         true},
        {"a photograph past the bound", make(QStringLiteral("b/huge.jpg"), {}), false},
        {"a small file claiming 60000 x 60000", make(QStringLiteral("c/claims.bmp"), claimsHuge), false},
        {"a run-length bitmap claiming 6000 x 4000",
         make(QStringLiteral("d/runs.bmp"), runLengthBitmapClaiming24Megapixels()), false},
        {"a bitmap decoded whole within the bound", make(QStringLiteral("e/fits.bmp"), {}), true},
        {"a bitmap decoded whole past the bound", make(QStringLiteral("f/wide.bmp"), {}), false},
        {"a 1-bit PNG of 6000 x 4000, decoded whole", make(QStringLiteral("g/wide.png"), {}), false},
    };
    QImage photograph(6000, 4000, QImage::Format_Grayscale8);
    photograph.fill(128);
    ASSERT_TRUE(photograph.save(cases[0].path, "JPG", 10));
    ASSERT_TRUE(photograph.copy(0, 0, 6000, 4001).save(cases[1].path, "JPG", 10));
    ASSERT_TRUE(bilevel(6000, 4000).save(cases[6].path, "PNG"));
    // As 32-bit pixels, these take 1,792 bytes less than 8 MiB and 4,000 bytes more.
    ASSERT_TRUE(bilevel(1448, 1448).save(cases[4].path, "BMP"));
    ASSERT_TRUE(bilevel(1449, 1448).save(cases[5].path, "BMP"));
    for (const auto& c : cases)
        EXPECT_EQ(!senses.loadPicture(c.path).isNull(), c.taken) << c.what;
}

// Nothing of a found picture stays in the picture store: a file changed in
// place (same size, same time) afterwards loads as it now is.
TEST_F(TreasureSearchTest, AFoundPictureLeavesNothingInThePictureStore)
{
    const QString photo = make(QStringLiteral("photo.bmp"), {});
    QImage red(8, 8, QImage::Format_RGB32), blue(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    ASSERT_TRUE(red.save(photo, "BMP"));
    const QDateTime stamp = QFileInfo(photo).lastModified();
    g.Item_cnt[4] = 0;
    while (search().picture.isEmpty()) {
    }
    ASSERT_TRUE(blue.save(photo, "BMP"));
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(stamp, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(picture::load(photo).pixel(0, 0), QColor(Qt::blue).rgb());
}

// Paths are recorded below the home folder, so a home folder named in
// letters the data files cannot hold still gets treasures; a file whose own
// path below it cannot be held is passed over.
TEST_F(TreasureSearchTest, AHomeFolderNamedOutsideTheCodePageStillGetsTreasures)
{
    home = dir.path() + QStringLiteral("/josé");
    places.root = home;
    QDir().mkpath(home);
    const QString tool = make(QStringLiteral("bin/tool.exe"));
    make(QStringLiteral("bin/café.exe"));
    const QString photo = makePicture(QStringLiteral("photo.bmp"));
    g.Item_cnt[8] = 0;
    EXPECT_EQ(everythingFound(false), QSet<QString>{tool});
    EXPECT_EQ(textfile::readLines(places.treasureFile), QStringList{QStringLiteral("bin/tool.exe")});
    EXPECT_EQ(TreasureFilePath(home, QStringLiteral("bin/tool.exe")), tool);
    g.Item_cnt[4] = 0;
    g.Item_cnt[8] = 1;
    EXPECT_EQ(everythingFound(true), QSet<QString>{photo});
    EXPECT_EQ(textfile::readLines(places.pictureFile), QStringList{QStringLiteral("photo.bmp")});
}

TEST_F(TreasureSearchTest, UnreadableFoldersAreTreatedAsEmpty)
{
    const QString open = make(QStringLiteral("open/tool.exe"));
    make(QStringLiteral("locked/tool.exe"));
    const QString locked = home + QStringLiteral("/locked");
    QFile::setPermissions(locked, QFileDevice::Permissions());
    if (QDir(locked).entryList(QDir::Files).size() > 0) {
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "this user reads every folder";
    }
    g.Item_cnt[8] = 0;
    EXPECT_EQ(everythingFound(false), QSet<QString>{open});
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(TreasureSearchTest, StopsAfterTwoSecondsOfTheSchedulersClock)
{
    QStringList known;
    for (int i = 0; i < 10; ++i)
        known << make(QStringLiteral("f%1/tool.exe").arg(i));
    textfile::writeLines(places.treasureFile, known);
    g.Item_cnt[8] = 0;
    int looks = 0;
    senses.hasIcon = [&](const QString&) {
        ++looks;
        virtualClock.sleep(600); // a slow icon theme
        return true;
    };
    const TreasureFind find = search();
    EXPECT_FALSE(find.complete);
    EXPECT_TRUE(find.outOfTime);
    EXPECT_EQ(looks, 4); // at 0, 600, 1200 and 1800 ms
    EXPECT_EQ(find.ms, 2400);

    // The next search starts afresh at the root.
    looks = 0;
    EXPECT_FALSE(search().complete);
    EXPECT_EQ(looks, 4);

    senses.hasIcon = [&](const QString&) { return true; };
    const TreasureFind whole = search();
    EXPECT_TRUE(whole.complete);
    EXPECT_FALSE(whole.outOfTime);
}

// A search stops once nothing more is to be looked for, and says so.
TEST_F(TreasureSearchTest, ASearchThatStopsAtItsFindIsNotComplete)
{
    make(QStringLiteral("a/tool.exe"));
    make(QStringLiteral("b/other.exe"));
    g.Item_cnt[8] = 0;
    TreasureFind find;
    while (find.treasure.isEmpty())
        find = search();
    EXPECT_FALSE(find.complete);
    EXPECT_FALSE(find.outOfTime);
}

TEST_F(TreasureSearchTest, ATreeTooLargeForTwoSecondsOfRealTimeIsLeftUnfinished)
{
    constexpr int kFolders = 40, kFiles = 100;
    QStringList known;
    for (int f = 0; f < kFolders; ++f)
        for (int i = 0; i < kFiles; ++i)
            known << make(QStringLiteral("d%1/p%2.exe").arg(f).arg(i), {});
    textfile::writeLines(places.treasureFile, known);
    g.Item_cnt[8] = 0;
    QtScheduler clock;
    int looks = 0;
    senses.hasIcon = [&](const QString&) {
        ++looks;
        QThread::msleep(1); // a slow icon theme, on the real clock
        return true;
    };
    const TreasureFind find = search(clock);
    EXPECT_FALSE(find.complete);
    EXPECT_GE(find.ms, kTreasureSearchMs);
    EXPECT_LT(looks, kFolders * kFiles);
}

} // namespace
