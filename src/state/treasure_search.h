#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>

class RandomSource;
class Scheduler;
struct GameState;

// Where a search for treasures looks and what it records.
struct TreasurePlaces {
    QString root;         // the folder walked; nothing is found when it is empty
    QString treasureFile; // `treasure`: one path a line, only ever appended to
    QString pictureFile;  // `picture`: the same, for pictures
};

// The file a line of `treasure` or `picture` names. The search records a file
// by its path below the root, so that a root whose own name the data files
// cannot hold (a home folder named in letters outside the code page) still
// gets treasures; a full path (as older saves hold) stands for itself.
QString TreasureFilePath(const QString& root, const QString& line);

// The size of the picture in the frame; a found picture is decoded to it.
inline constexpr QSize kFramedPictureSize{70, 70};

// How the search judges a file: whether the desktop shows an icon for it (a
// file without one is no treasure), and the file as a picture (null when it
// does not load as one).
struct TreasureSenses {
    std::function<bool(const QString& path)> hasIcon;
    std::function<QImage(const QString& path)> loadPicture;
};
// The desktop's icon theme, and the picture's header judged before it is
// decoded to the frame's size; nothing of it is kept in the picture store.
TreasureSenses DesktopSenses();

// What one search brought home.
struct TreasureFind {
    QString treasure;     // the new treasure's path, or empty
    QString picture;      // the new picture's path, or empty
    QImage pictureImage;  // the new picture, waiting to be hung in the frame
    bool complete = true;   // false when the walk stopped before its end: out of time, or all found
    bool outOfTime = false; // the time ran out before the walk ended
    std::int64_t ms = 0;  // how long the search took, by the scheduler's clock
};

// A search never takes longer than this; it stops where it is, and the next
// one starts afresh from the root.
inline constexpr std::int64_t kTreasureSearchMs = 2000;

// Walks the folder tree under the root for at most one new treasure (when the
// treasure box is made) and one new picture (when the picture frame is made),
// with luck. Refills TreasureList and PictureList from the two
// files; a picture found sets PicturePending. A file whose path below the
// root the data files cannot hold is passed over. Symbolic links are never
// followed, hidden entries are skipped, and paths are compared without regard
// to letter case.
TreasureFind TreasureSearch(GameState& g, const TreasurePlaces& places, Scheduler& clock, RandomSource& random,
                            const TreasureSenses& senses);
