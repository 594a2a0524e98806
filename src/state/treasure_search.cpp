#include "treasure_search.h"

#include "game_state.h"
#include "items.h"
#include "platform/file_icon.h"
#include "platform/picture.h"
#include "platform/random_source.h"
#include "platform/scheduler.h"
#include "platform/text_file.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

namespace {

// Name parts that make a file a treasure: icons and programs.
const QString kTreasureMarks[] = {QStringLiteral(".EXE"), QStringLiteral(".ICO"), QStringLiteral(".DESKTOP"),
                                  QStringLiteral(".APPIMAGE")};
const QString kPictureMarks[] = {QStringLiteral(".BMP"), QStringLiteral(".GIF"), QStringLiteral(".JPG")};

template <std::size_t N>
bool containsAny(const QString& upperName, const QString (&marks)[N])
{
    for (const QString& mark : marks)
        if (upperName.contains(mark))
            return true;
    return false;
}

// The files the lines name, in upper case.
QSet<QString> upperSet(const QString& root, const QStringList& lines)
{
    QSet<QString> set;
    for (const QString& line : lines)
        set.insert(TreasureFilePath(root, line).toUpper());
    return set;
}

class TreasureWalk {
public:
    TreasureWalk(GameState& g, const TreasurePlaces& places, Scheduler& clock, RandomSource& random,
                 const TreasureSenses& senses)
        : g_(g), places_(places), clock_(clock), random_(random), senses_(senses), start_(clock.preciseNow()),
          root_(places.root.endsWith(u'/') ? places.root : places.root + u'/')
    {
    }

    TreasureFind run()
    {
        TreasureDone_ = g_.Item_cnt[item::TreasureBox] == 0;
        PictureDone_ = g_.Item_cnt[item::PictureFrame] == 0;
        g_.TreasureList = textfile::readLines(places_.treasureFile);
        g_.PictureList = textfile::readLines(places_.pictureFile);
        knownTreasures_ = upperSet(places_.root, g_.TreasureList);
        knownPictures_ = upperSet(places_.root, g_.PictureList);
        if (!places_.root.isEmpty() && !(TreasureDone_ && PictureDone_))
            find_.complete = !ScanFolder(root_);
        find_.outOfTime = outOfTime_;
        find_.ms = elapsedMs();
        return find_;
    }

private:
    std::int64_t elapsedMs() const { return clock_.preciseNow().milliseconds() - start_.milliseconds(); }

    // A clock set back counts as time run out, so a search always ends.
    bool timeIsUp()
    {
        const std::int64_t ms = elapsedMs();
        outOfTime_ = outOfTime_ || ms >= kTreasureSearchMs || ms < 0;
        return outOfTime_;
    }

    // Round(Rand x 2) + 1 = 1: one chance in four.
    bool lucky() { return roundHalfEven(random_.next() * 2) + 1 == 1; }

    // After a test: go on with the next test of the same entry, or leave the folder.
    enum class Next { GoOn, LeaveFolder };

    // The line that records a file: its path below the root.
    QString lineFor(const QString& path) const { return path.mid(root_.size()); }

    Next treasureTest(const QString& path, const QString& upperName, const QFileInfo& info)
    {
        if (TreasureDone_ || !info.isFile() || !containsAny(upperName, kTreasureMarks) || !senses_.hasIcon(path))
            return Next::GoOn;
        if (knownTreasures_.contains(path.toUpper()) || !lucky())
            return Next::GoOn;
        if (!textfile::append(places_.treasureFile, lineFor(path) + QStringLiteral("\r\n")))
            return Next::GoOn;
        g_.TreasureList << lineFor(path);
        TreasureDone_ = true;
        find_.treasure = path;
        return Next::LeaveFolder;
    }

    // A known picture, or a new one that loses its draw, ends the scan of its
    // folder; one that does not load is passed over.
    Next pictureTest(const QString& path, const QString& upperName, const QFileInfo& info, bool* leaveWith)
    {
        if (PictureDone_ || !info.isFile() || !containsAny(upperName, kPictureMarks))
            return Next::GoOn;
        *leaveWith = false;
        if (knownPictures_.contains(path.toUpper()) || !lucky())
            return Next::LeaveFolder;
        QImage image = senses_.loadPicture(path);
        if (image.isNull() || !textfile::append(places_.pictureFile, lineFor(path) + QStringLiteral("\r\n")))
            return Next::GoOn;
        g_.PictureList << lineFor(path);
        g_.PicturePending = 1;
        PictureDone_ = true;
        find_.picture = path;
        find_.pictureImage = std::move(image);
        *leaveWith = TreasureDone_;
        return Next::LeaveFolder;
    }

    // True when the whole search is to stop.
    bool ScanFolder(const QString& folder)
    {
        // Hidden entries, symbolic links and special files are not listed.
        QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::NoSymLinks);
        while (entries.hasNext()) {
            if (timeIsUp())
                return true;
            entries.next();
            const QFileInfo info = entries.fileInfo();
            const QString path = folder + info.fileName();
            // A path the data files cannot hold could not be recorded or found again.
            if (!textfile::fits(lineFor(path)))
                continue;
            const QString upperName = info.fileName().toUpper();
            if (treasureTest(path, upperName, info) == Next::LeaveFolder)
                return PictureDone_;
            bool leaveWith = false;
            if (pictureTest(path, upperName, info, &leaveWith) == Next::LeaveFolder)
                return leaveWith;
            if (info.isDir() && ScanFolder(path + u'/'))
                return true;
        }
        return false;
    }

    GameState& g_;
    const TreasurePlaces& places_;
    Scheduler& clock_;
    RandomSource& random_;
    const TreasureSenses& senses_;
    const DateTime start_;
    const QString root_; // ends in "/"
    bool TreasureDone_ = false;
    bool PictureDone_ = false;
    bool outOfTime_ = false;
    QSet<QString> knownTreasures_;
    QSet<QString> knownPictures_;
    TreasureFind find_;
};

} // namespace

QString TreasureFilePath(const QString& root, const QString& line)
{
    if (root.isEmpty() || line.isEmpty() || QDir::isAbsolutePath(line))
        return line;
    return QDir(root).filePath(line);
}

TreasureSenses DesktopSenses()
{
    return {[](const QString& path) { return !fileIcon(path).isNull(); },
            [](const QString& path) { return picture::decodeForeign(path, kFramedPictureSize); }};
}

TreasureFind TreasureSearch(GameState& g, const TreasurePlaces& places, Scheduler& clock, RandomSource& random,
                            const TreasureSenses& senses)
{
    return TreasureWalk(g, places, clock, random, senses).run();
}
