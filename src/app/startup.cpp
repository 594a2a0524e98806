#include "startup.h"

#include "life/atelier.h"
#include "life/book_errands.h"
#include "life/choose_next_act.h"
#include "life/outing.h"
#include "life/scene.h"
#include "life/walk.h"
#include "form1.h"
#include "main_window.h"
#include "platform/picture.h"
#include "platform/safe_file.h"
#include "platform/user_folders.h"
#include "render/bookshelf.h"
#include "render/built_in_pictures.h"
#include "render/compositor.h"
#include "render/room_items.h"
#include "state/activities.h"
#include "state/items.h"
#include "save_report.h"
#include "state/backup.h"
#include "state/persistence.h"
#include "state/settings_fields.h"
#include "talk/diary_writer.h"
#include "state/timing.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

const QString kTitle = QStringLiteral("ポルンのアトリエ");

bool canWriteIn(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    QTemporaryFile probe(folder + QStringLiteral("/.probe-XXXXXX"));
    return probe.open();
}

// A warning; `read` runs once the user has closed it.
void tellUser(AtelierCore& a, const QString& text, std::function<void()> read)
{
    a.os.desktop.messageBox(text, kTitle, Desktop::Buttons::Ok, Desktop::Icon::Warning,
                            [read = std::move(read)](Desktop::Answer) { read(); });
}

// The data folder and the settings store must be writable, and the room's
// pictures present, before anything is read or written. Returns what is
// wrong, or nothing.
QString installationProblem(Stage& a)
{
    if (!canWriteIn(a.core.DataDir))
        return QStringLiteral("データフォルダに書き込めません。\r\n%1").arg(QDir::toNativeSeparators(a.core.DataDir));
    const QString store = QFileInfo(a.core.settings.location()).absolutePath();
    if (!canWriteIn(store))
        return QStringLiteral("設定を保存できません。\r\n%1").arg(a.core.settings.location());
    const QString missing = LoadBuiltInPictures(a);
    if (!missing.isEmpty())
        return QStringLiteral("画像ファイルが見つかりません。\r\n%1").arg(a.core.AssetDir + missing);
    return {};
}

// What keeps the settings from being read, for the user; empty when they
// were read or there are none yet.
QString settingsNotRead(const AtelierCore& a)
{
    using Status = safefile::ReadResult::Status;
    const Status status = a.settings.readStatus();
    if (status == Status::Read || status == Status::Missing)
        return {};
    const safefile::FileProblem& problem = a.settings.readProblem();
    return QStringLiteral("設定を読み込めないため、アトリエを開けませんでした。\r\n%1\r\n%2。\r\n"
                          "前回の保存はそのまま残っています。")
        .arg(QDir::toNativeSeparators(problem.path), problem.reason);
}

// The program was closed while Porun was in the room: now and then he went
// out meanwhile.
void applyOutingWhileClosed(AtelierCore& a)
{
    GameState& g = a.g;
    if (!(g.Inroom == 1 && minutesCrossed(g.Act_start, a.Now()) > 30 && roundHalfEven(a.Rand() * 4) == 0))
        return;
    g.Inroom = 0;
    g.Out_Interval = roundHalfEven(a.Rand() * 29) * 10 + 10;
    // The book he was reading goes back unread: he reads it again.
    if (ActIs(g.Act_no, Reading))
        g.Book_idx = 0;
}

void startOut(Stage& a)
{
    GameState& g = a.core.g;
    if (g.First_flag == 1) {
        a.core.screen().setCommandEnabled(Command::End, true);
        a.core.screen().setCommandEnabled(Command::Small, true);
    }
    g.Wopen = 0;
    DrawWindow(a, 0, true);
    if (g.Item_cnt[item::Lantern] != 0 && g.Light == 1) {
        DrawRoomItem(a, item::Lantern, 0, 0);
        g.Light = 0;
        a.core.timers.Light_timer->stop();
        RedrawRoom(a);
    }
    a.core.runner.beOut(g.First_flag == 1 ? kOutTickMs : kFirstArrivalTickMs);
}

bool savedActivityIsOver(const AtelierCore& a, DateTime now)
{
    const GameState& g = a.g;
    const auto minutes = minutesCrossed(g.Act_start, now);
    const bool asleep = g.Act_no == SleepInBed;
    return (minutes > 10 && !asleep) || (hoursCrossed(g.Act_start, now) > 1 && asleep) || g.Act_no == NoActivity;
}

Task<> startInRoom(Atelier& a)
{
    GameState& g = a.core.g;
    a.core.screen().setCommandEnabled(Command::End, true);
    a.core.screen().setCommandEnabled(Command::Small, true);
    if (savedActivityIsOver(a.core, a.core.Now())) {
        DrawClothes(a.stage, false, false);
        if (ActIs(g.Act_no, Reading) && g.Book_idx != 0) {
            Draw_book(a.stage, g.Book_idx, true);
            g.Book_idx = 0; // back unread: he reads it again
        }
        g.Act_no = NoActivity;
        LoadWalkSprites(a.stage);
        g.RoomPosition = roomplan::place::MidRoom;
        DrawSprite(a.stage, 0, 0, 0);
        co_await Pause(a.core, 1);
        ChooseNextAct(a);
        co_return;
    }
    const ActivityFacts& act = FactsOf(g.Act_no);
    if (act.resume != Resume::Not)
        g.RoomPosition = act.place;
    if (act.resume == Resume::OnBed) {
        a.core.screen().setCommandEnabled(Command::Call, true);
        if (act.has(Reading) && g.Book_idx != 0)
            Draw_book(a.stage, -g.Book_idx, true);
    } else if (act.resume == Resume::InBath) {
        DrawClothes(a.stage, true, true);
    }
    g.ActStep = 0;
    a.core.runner.act(10);
}

// The start-up once the state is loaded (and what the user had to hear of
// it read): the day's diary, the scene, the room and Porun's life. `now` is
// the moment the start-up began.
Task<> finishStartUp(Atelier& a, DateTime now)
{
    GameState& g = a.core.g;
    if (g.Resent_SItem != 0)
        a.stage.room.sitem = picture::load(a.core.assetPath(QString::fromLatin1(SeasonalInfo(g.Resent_SItem).picture)));

    if (daysCrossed(g.Diary_date, now) >= 1)
        WriteDiary(a);
    if (g.Full_flag == 1)
        a.core.screen().setCommandEnabled(Command::Supply1, false);
    if (now.month() != g.Resent_SItem)
        g.Resent_SItem = 0;
    if (const SeasonalKind& hung = SeasonalInfo(g.Resent_SItem); hung.ringsInWind && now.month() == hung.month)
        a.core.timers.fu_timer->start();
    applyOutingWhileClosed(a.core);
    ShelveBookLeftInTransit(a.core);

    const QString framed = a.core.AppDir + QStringLiteral("/pic.bmp");
    if (QFileInfo::exists(framed))
        a.stage.room.gaku_pic = picture::load(framed);
    UpdateScene(a.stage);
    RedrawRoom(a.stage);

    if (g.Small_mode == 1) {
        g.Small_mode = 0;
        g.RoomPosition = g.Inroom == 1 ? roomplan::place::MidRoom : roomplan::place::Entrance;
        cmd_Small_Click(a.core);
    }
    if (g.Light == 1) {
        a.core.life.LanternTicks = 0;
        a.core.timers.Light_timer->start();
    }
    a.core.timers.autosave_timer->start();
    if (g.Inroom == 0)
        startOut(a.stage);
    else
        co_await startInRoom(a);
    a.core.startUpOver = true;
}

Task<> finishStartUpAndTell(Atelier& a, DateTime now, std::function<void(bool started)> over)
{
    co_await finishStartUp(a, now);
    over(true);
}

} // namespace

void ShowMainWindow(Atelier& a, Form1& window)
{
    // The start-up puts the window's controls in small mode.
    if (settingsfield::loadNumberField(a.core.settings, QStringLiteral("Small_mode")) == 1)
        window.setFixedSize(Form1::kSmallSize);
    PlaceMainWindow(a.core);
    window.show();
}

void StartUp(Atelier& a, std::function<void(bool started)> over)
{
    GameState& g = a.core.g;
    const DateTime now = a.core.Now();
    if (const QString problem = installationProblem(a.stage); !problem.isEmpty()) {
        tellUser(a.core, problem, [over] { over(false); });
        return;
    }
    // Files a killed run left half-written are of no use to anyone.
    for (const QString& folder : {a.core.DataDir, a.core.DataDir + QStringLiteral("backup"),
                                  QFileInfo(a.core.settings.location()).absolutePath(), userRuntimeFolder()})
        safefile::removeLeftovers(folder);
    // What the user must hear of: a save that failed when no window could
    // show it, parts of the last save that came back from the backup, and
    // files that were not read.
    QStringList notes;
    if (const QString left = TakeNoticeOfLastRun(a); !left.isEmpty())
        notes << left;
    if (!a.core.saveJournalNote.isEmpty())
        notes << a.core.saveJournalNote;
    notes << backup::restore(a.core);
    // Settings that are there but cannot be read are not a new atelier: the
    // start-up ends, and nothing is written.
    if (const QString unread = settingsNotRead(a.core); !unread.isEmpty()) {
        notes << unread;
        tellUser(a.core, notes.join(QStringLiteral("\r\n\r\n")), [over] { over(false); });
        return;
    }

    a.core.life.AppliedScene = -1;
    g.Daytime = now.hour() >= 7 && now.hour() <= 18 ? 1 : 0;
    a.core.os.random.seedFromClock(a.core.os.scheduler.preciseNow().milliseconds());
    g.RoomPosition = roomplan::place::Entrance;

    g.First_flag = settingsfield::loadNumberField(a.core.settings, QStringLiteral("First_flag"));
    notes << LoadGameState(a.core);
    // Until the first meeting is over Porun has not moved in, whatever the
    // rest of a damaged state says.
    if (g.First_flag == 0)
        g.Inroom = 0;
    const auto finish = [&a, now, over] { a.core.sequences.start(finishStartUpAndTell(a, now, over)); };
    if (notes.isEmpty())
        finish();
    else
        tellUser(a.core, notes.join(QStringLiteral("\r\n\r\n")), finish);
}
