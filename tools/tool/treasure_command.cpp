/*
 * Runs the treasure subcommand. It parses its own arguments, builds a GameState holding the
 * treasure-box and picture-frame counts, runs TreasureSearch once over ROOT and prints what it
 * found as one line of compact JSON. It prints its own usage and returns 2 on bad arguments. When
 * a list file is not given, a path inside a temporary folder is used, and that folder lasts until
 * the command returns.
 */
#include "commands.h"

#include "platform/qt_scheduler.h"
#include "platform/random_source.h"
#include "state/game_state.h"
#include "state/items.h"
#include "state/treasure_search.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// seeded records whether --seed was given, since 0 is itself a valid seed; box and frame are item
// counts of 0 or 1, defaulting to 1.
struct TreasureOptions {
    QString root;
    bool seeded = false;
    quint64 seed = 0;
    int box = 1;
    int frame = 1;
    QString treasureFile;
    QString pictureFile;
};

// Returns false on an unknown option, an option without a value, a bad number, a second positional
// or a missing ROOT; options may come before or after ROOT.
bool parse(const QStringList& args, TreasureOptions* o)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!arg.startsWith(QStringLiteral("--"))) {
            if (!o->root.isEmpty())
                return false;
            o->root = arg;
            continue;
        }
        // Every option takes a value, so one at the end of the list fails.
        if (i + 1 >= args.size())
            return false;
        const QString value = args[++i];
        bool ok = true;
        if (arg == u"--seed") {
            // A non-number clears ok and the check below rejects it, so setting seeded here is
            // harmless.
            o->seed = value.toULongLong(&ok);
            o->seeded = true;
        } else if (arg == u"--box" || arg == u"--frame") {
            const int made = value.toInt(&ok);
            // The value is stored before it is checked; --box 2 writes 2, yet parse returns false
            // and the command never uses it.
            ok = ok && (made == 0 || made == 1);
            (arg == u"--box" ? o->box : o->frame) = made;
        } else if (arg == u"--treasure") {
            o->treasureFile = value;
        } else if (arg == u"--picture") {
            o->pictureFile = value;
        } else {
            return false;
        }
        if (!ok)
            return false;
    }
    return !o->root.isEmpty();
}

// An empty path prints as JSON null.
QJsonValue pathOrNull(const QString& path) { return path.isEmpty() ? QJsonValue() : QJsonValue(path); }

} // namespace

// Runs one search over ROOT with the items and lists given, and prints what it
// found as JSON. Lists not given are empty ones of a temporary folder.
int TreasureCommand(const QStringList& args)
{
    TreasureOptions o;
    if (!parse(args, &o)) {
        QTextStream(stderr) << "usage: porun-tool treasure ROOT [--seed S] [--box 0|1] [--frame 0|1] "
                               "[--treasure FILE] [--picture FILE]\n";
        return 2;
    }
    // Must outlive the search, since the default list paths point into it.
    QTemporaryDir scratch;
    const auto listFile = [&](const QString& given, const char* name) {
        // filePath only builds a path; nothing is created here.
        return given.isEmpty() ? scratch.filePath(QLatin1String(name)) : given;
    };
    QtScheduler clock;
    // Reseeded from the clock's milliseconds when no seed was given, so plain runs draw
    // differently while --seed repeats the same draws.
    RandomSource random(o.seed);
    if (!o.seeded)
        random.seedFromClock(clock.preciseNow().milliseconds());
    GameState g;
    // Only these two counts differ from a default GameState.
    g.Item_cnt[item::TreasureBox] = o.box;
    g.Item_cnt[item::PictureFrame] = o.frame;
    const TreasurePlaces places{o.root, listFile(o.treasureFile, "treasure"), listFile(o.pictureFile, "picture")};
    const TreasureFind find = TreasureSearch(g, places, clock, random, DesktopSenses());
    const QJsonObject result{{QStringLiteral("treasure"), pathOrNull(find.treasure)},
                             {QStringLiteral("picture"), pathOrNull(find.picture)},
                             {QStringLiteral("ms"), qint64(find.ms)},
                             {QStringLiteral("complete"), find.complete},
                             {QStringLiteral("out_of_time"), find.outOfTime}};
    // ms is printed as an integer and the two flags as booleans.
    QTextStream(stdout) << QJsonDocument(result).toJson(QJsonDocument::Compact) << "\n";
    // The exit status is 0 whatever the search found.
    return 0;
}
