/*
 * Builds an atelier program in one program folder on virtual time, so a test can start it, end it,
 * save a closed state and start it again. The constructor links the generated asset files into the
 * folder's dat folder. create() drops any earlier program first, so at most one lives at a time,
 * and hooks the program's end to ended_. startUp() runs the virtual scheduler until the start-up
 * callback reports. saveClosedAtelier() writes a saved state by loading, editing and saving
 * through a throwaway program.
 */
#include "atelier_fixture.h"

#include "app/startup.h"
#include "catalog.h"
#include "state/activities.h"
#include "state/persistence.h"

#include <QDir>
#include <QFile>
#include <optional>

// folder_ may use dir_.path() because members are built in declaration order and dir_ comes first.
AtelierHarness::AtelierHarness(DateTime start, std::uint64_t seed, const QString& folder)
    : folder_(folder.isEmpty() ? dir_.path() : QDir::cleanPath(folder)), vp_(start, seed)
{
    // The generated pictures and sounds are linked, so that the files the
    // game writes stay in this folder. Only those: a game started from the
    // build folder leaves its own atelier's files beside them.
    QDir().mkpath(folder_ + QStringLiteral("/dat"));
    const QDir generated(QStringLiteral(ATELIER_DATA_DIR));
    for (const QString& name : porun::assets::assetFileNames())
        QFile::link(generated.filePath(name), dataFile(name));
}

AtelierHarness::~AtelierHarness() { drop(); }

DateTime AtelierHarness::defaultStart() { return at(2026, 6, 15, 10, 0); }

DateTime AtelierHarness::at(int year, int month, int day, int hour, int minute, int second)
{
    return DateTime::fromLocal(QDateTime(QDate(year, month, day), QTime(hour, minute, second)));
}

Atelier& AtelierHarness::create()
{
    drop();
    // Only the new program's endProgram callback sets ended_, so it is cleared here for each
    // program.
    ended_ = false;
    program_ = std::make_unique<AtelierProgram>(vp_.platform, AtelierFolders::inProgramFolder(folder_));
    a().core.endProgram = [this] { ended_ = true; };
    return a();
}

bool AtelierHarness::start() { return startUp(create()); }

bool AtelierHarness::startUp(Atelier& a)
{
    // A box closed later still has somewhere to write to.
    const auto started = std::make_shared<std::optional<bool>>();
    StartUp(a, [started](bool over) { *started = over; });
    // The cast throws std::bad_cast unless the atelier runs on a virtual scheduler. If runWhile
    // stops before the callback answers, value_or gives false.
    dynamic_cast<VirtualScheduler&>(a.core.os.scheduler).runWhile([&started] { return !started->has_value(); });
    return started->value_or(false);
}

void AtelierHarness::saveClosedAtelier(DateTime closed, const std::function<void(GameState&)>& change, int keepActivity)
{
    clock().jumpTo(closed);
    Atelier& a = create();
    LoadGameState(a.core);
    a.core.settings.save(QStringLiteral("First_flag"), QStringLiteral("1"));
    a.core.g.First_flag = 1;
    a.core.g.Inroom = 1;
    // Porun had been in the room for one minute when the atelier closed.
    a.core.g.Act_start = closed.addMinutes(-1);
    change(a.core.g);
    SaveGameState(a.core, keepActivity);
    drop();
}

bool AtelierHarness::startDuringALongOuting(DateTime closed)
{
    saveClosedAtelier(closed, [&](GameState& g) {
        g.Inroom = 0;
        g.Act_no = LeaveRoom;
        g.Out_Interval = 300;
        g.Act_end[LeaveRoom] = closed;
    }, 1);
    // A minute into the 300-minute outing, so the start-up finds him still out.
    clock().jumpTo(closed.addMinutes(1));
    return start();
}

void AtelierHarness::drop() { program_.reset(); }
