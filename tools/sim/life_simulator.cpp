/*
 * Lives a number of virtual days of the atelier program on a virtual platform, and stops at the
 * first broken invariant. RunLife prepares the program folder, the shelf, the log and an optional
 * script. It then installs LifeWatch as the scheduler's tick observer and calls `live`. `live`
 * starts the program once per planned part. Each time it attaches the watch, gives the name, runs
 * the clock to the next planned closing, and closes through the "終了" button. The clock then jumps
 * to the reopening. LifeWatch receives the program's callbacks and its own per-tick calls, logs
 * them, and throws SimulationBreach. RunLife turns the breach into the result's `breach` text,
 * stamped with the virtual time.
 */
#include "life_simulator.h"

#include "app/atelier_program.h"
#include "app/startup.h"
#include "life/activity.h"
#include "life/alchemy_rules.h"
#include "life/walk.h"
#include "life_checks.h"
#include "life_log.h"
#include "platform/virtual_platform.h"
#include "program_folder.h"
#include "scripted_user.h"
#include "shelf_stock.h"
#include "state/atelier_watcher.h"
#include "stock_checks.h"

#include <QElapsedTimer>
#include <QStringList>
#include <cmath>
#include <optional>
#include <random>

namespace {

constexpr std::int64_t kWalkLimitMs = 120'000; // the longest walk takes under ten seconds
constexpr int kThinkingSeconds = 25;           // before the user types the name

bool onGridOrAtDoor(QPoint p)
{
    // Grid points lie every 40 pixels, with y counted from 330. For example, (80, 370) is on the
    // grid; the one point off the grid that counts is the door at (60, 490).
    return (p.x() == 60 && p.y() == 490) || (p.x() % 40 == 0 && (p.y() - 330) % 40 == 0);
}

QPoint stepTarget(QPoint from, int direction)
{
    // Any direction other than up, down or left is taken as a step right.
    switch (direction) {
    case DirUp: return from + QPoint(0, -40);
    case DirDown: return from + QPoint(0, 40);
    case DirLeft: return from + QPoint(-40, 0);
    default: return from + QPoint(40, 0);
    }
}

// Follows the running atelier: writes the events, counts the activities and
// checks the invariants before every timer tick.
class LifeWatch final : public AtelierWatcher {
public:
    LifeWatch(LifeLog& log, SimulationResult& result, VirtualScheduler& clock)
        : log_(log), result_(result), clock_(clock)
    {
    }

    void attach(Atelier& a)
    {
        a_ = &a;
        a.core.watcher = this;
        // Starting from the current position and light keeps the first observe from logging a
        // change that did not happen.
        lastPosition_ = a.core.g.RoomPosition;
        lastLight_ = a.core.g.Light;
    }

    void activityStarted(int act) override
    {
        log_.write(now(), "act", {{"act", act}});
        // Counted per activity number for the summary's "acts" object.
        ++result_.activities[act];
    }
    void activityEnded(int act) override { log_.write(now(), "end", {{"act", act}}); }
    void walkStarted(QPoint from, QPoint to) override
    {
        walkFrom_ = from;
        walkTo_ = to;
        walkStart_ = now();
        log_.write(now(), "walk", {{"x", to.x()}, {"y", to.y()}, {"fx", from.x()}, {"fy", from.y()}});
    }
    void stepped(QPoint from, int direction) override
    {
        // The exits are checked before the position moves, so an illegal step stops the run at its
        // start cell.
        if (const QString wrong = StepNotAllowed(from, direction); !wrong.isEmpty())
            throw SimulationBreach(wrong.toStdString());
        // Setting lastPosition_ to the target here means observe will not log the same cell a
        // second time when the figure arrives.
        lastPosition_ = stepTarget(from, direction);
        logPosition();
    }
    void wentOut(int minutes) override { log_.write(now(), "out", {{"minutes", minutes}}); }
    void cameHome() override { log_.write(now(), "home"); }
    void saved(int keepActivity) override { log_.write(now(), "save", {{"keep", keepActivity}}); }
    void crafted(int recipe) override
    {
        // The recipe number alone picks the kind. Numbers below kFirstItemRecipe are compounds,
        // numbers below kSeasonalRecipe are items, and the rest are seasonal.
        const char* kind = recipe < kFirstItemRecipe ? "compound" : recipe < kSeasonalRecipe ? "item" : "seasonal";
        log_.write(now(), "craft", {{"kind", QString::fromLatin1(kind)}}, {{"recipe", recipe}});
        // The check compares against the stock seen before the craft, and only then is the new
        // stock taken as the baseline.
        breachIf(CraftNotPaidFor(stock_, a_->core.g.Sozai_cnt, recipe));
        stock_ = a_->core.g.Sozai_cnt;
    }
    void mealServed(int dish) override
    {
        log_.write(now(), "meal", {{"dish", dish}});
        breachIf(MealNotPaidFor(food_, a_->core.g.Food_cnt, dish));
        food_ = a_->core.g.Food_cnt;
    }

    // The stock and food the run goes on from: those of a new atelier, and
    // after a restart those saved at the close, which must have come back.
    void startLedger()
    {
        const GameState& g = a_->core.g;
        // After a restart the stock and food must come back as they were last seen before the
        // close.
        if (ledgerOpen_) {
            breachIf(StockChangedOutsideCrafting(stock_, g.Sozai_cnt));
            if (g.Food_cnt != food_)
                breachIf(QStringLiteral("Food_cnt came back as %1 after the restart, not %2").arg(g.Food_cnt).arg(food_));
        }
        stock_ = g.Sozai_cnt;
        food_ = g.Food_cnt;
        ledgerOpen_ = true;
        // Set only on the first call, as the marks before the run. Later calls keep that figure.
        if (!marksBefore_)
            marksBefore_ = ReadMarks(g) - result_.booksRead;
        checkBooks(g);
    }
    void bookFinished(int slot, int genre) override
    {
        log_.write(now(), "read", {{"slot", slot}, {"genre", genre}});
        ++result_.booksRead;
        // Remembered until the book is seen back on the shelf; see checkBooks.
        goingBack_ = slot;
    }
    void said(const QString& text, int eyeFace, int mouthFace) override
    {
        log_.write(now(), "say", {{"text", text}}, {{"eye", eyeFace}, {"mouth", mouthFace}});
    }
    void diaryWritten(const QString& entry) override
    {
        ++result_.diaryEntries;
        log_.write(now(), "diary", {{"text", entry}}, {});
    }

    void observe()
    {
        // Between detach and the next attach there is no program, and ticks are ignored.
        if (!a_)
            return;
        const Atelier& a = *a_;
        if (const QString wrong = FieldOutOfRange(a.core.g); !wrong.isEmpty())
            throw SimulationBreach(wrong.toStdString());
        if (ledgerOpen_) {
            breachIf(StockChangedOutsideCrafting(stock_, a.core.g.Sozai_cnt));
            stock_ = a.core.g.Sozai_cnt;
            // food_ changes only in mealServed, so any other change of Food_cnt between ticks is a
            // breach.
            if (a.core.g.Food_cnt != food_)
                breachIf(
                    QStringLiteral("Food_cnt went from %1 to %2 without a meal").arg(food_).arg(a.core.g.Food_cnt));
        }
        checkBooks(a.core.g);
        // A walk still going 120 s of virtual time after walkStarted is taken as stuck.
        if (a.core.runner.doing() == Doing::Walking
            && now().milliseconds() - walkStart_.milliseconds() > kWalkLimitMs)
            throw SimulationBreach(QStringLiteral("the walk from (%1, %2) to (%3, %4) never arrives: it is at (%5, %6)")
                                       .arg(walkFrom_.x()).arg(walkFrom_.y()).arg(walkTo_.x()).arg(walkTo_.y())
                                       .arg(a.core.g.RoomPosition.x()).arg(a.core.g.RoomPosition.y())
                                       .toStdString());
        // Only grid points and the door are logged, so positions in between steps leave no line.
        if (a.core.g.RoomPosition != lastPosition_ && onGridOrAtDoor(a.core.g.RoomPosition)) {
            lastPosition_ = a.core.g.RoomPosition;
            logPosition();
        }
        if (a.core.g.Light != lastLight_) {
            lastLight_ = a.core.g.Light;
            log_.write(now(), "light", {{"on", lastLight_}});
        }
    }

    void detach() { a_ = nullptr; }

private:
    static void breachIf(const QString& wrong)
    {
        if (!wrong.isEmpty())
            throw SimulationBreach(wrong.toStdString());
    }
    DateTime now() const { return clock_.preciseNow(); }
    void logPosition() { log_.write(now(), "pos", {{"x", lastPosition_.x()}, {"y", lastPosition_.y()}}); }

    // The shelf in reading order, every finished book counted once and
    // back on the shelf marked read as soon as it is out of his hands, and
    // no book marked read that he did not finish, across restarts too.
    void checkBooks(const GameState& g)
    {
        if (const QString wrong = ShelfOutOfOrder(g); !wrong.isEmpty())
            throw SimulationBreach(wrong.toStdString());
        // For example, if Book_total is 7 at the first check with no book finished, it must then
        // be 9 after two books are finished.
        if (!booksBefore_)
            booksBefore_ = g.Book_total - result_.booksRead;
        if (g.Book_total != *booksBefore_ + result_.booksRead)
            throw SimulationBreach(QStringLiteral("Book_total = %1 after %2 books finished from %3")
                                       .arg(g.Book_total).arg(result_.booksRead).arg(*booksBefore_).toStdString());
        if (marksBefore_) {
            // The book just finished, still in hand and not yet marked, counts as one more mark.
            const bool carried = goingBack_ != 0 && g.Book_idx == goingBack_ && g.Shelf[size_t(goingBack_)].read != 1;
            breachIf(ReadMarksNotFinished(g, *marksBefore_ + result_.booksRead, carried));
        }
        // Until the hand moves on from the finished book there is nothing more to check.
        if (goingBack_ == 0 || g.Book_idx == goingBack_)
            return;
        if (g.Shelf[size_t(goingBack_)].read != 1)
            throw SimulationBreach(QStringLiteral("book %1 was finished, but is back on the shelf unread")
                                       .arg(goingBack_).toStdString());
        // The book is back and marked, so nothing is pending any more.
        goingBack_ = 0;
    }

    LifeLog& log_;
    SimulationResult& result_;
    VirtualScheduler& clock_;
    Atelier* a_ = nullptr;
    QPoint lastPosition_;
    int lastLight_ = 0;
    QPoint walkFrom_, walkTo_;
    DateTime walkStart_;
    bool ledgerOpen_ = false;
    MaterialStock stock_{};
    int food_ = 0;
    std::optional<int> booksBefore_; // Book_total before the run
    std::optional<int> marksBefore_; // books marked read on the shelf before the run
    int goingBack_ = 0;              // the book finished last, until it is back on the shelf
};

// A new atelier stocked as asked, before Porun first arrives.
void stockNewAtelier(const SimulationSettings& s, GameState& g)
{
    // Only a new atelier is stocked, one that has not had the first meeting yet (First_flag 0). A
    // setting of 0 leaves the game's own counts.
    if (g.First_flag != 0)
        return;
    if (s.food > 0)
        g.Food_cnt = s.food;
    if (s.materials > 0)
        for (int m = 1; m <= 4; ++m)
            g.Sozai_cnt[size_t(m)] = s.materials;
}

// The user at the first meeting: reads the prompt for a while, types the
// name and presses OK (again, while Porun is still talking).
class NameGiver {
public:
    NameGiver(AtelierProgram& program, VirtualScheduler& clock, const QString& name)
        : a_(program.atelier), f_(program.form), name_(name)
    {
        // The timer runs on the virtual clock and fires once a second. It belongs to this object,
        // so it stops firing when the NameGiver is destroyed.
        timer_ = clock.createTimer([this] { tick(); });
        timer_->setInterval(1000);
        timer_->start();
    }

private:
    void tick()
    {
        Form1& f = f_;
        if (!f.isNamePromptShown()) {
            // Once the meeting is over (First_flag 1) the timer is no longer needed.
            if (a_.core.g.First_flag == 1)
                timer_->stop();
            return;
        }
        // Each tick while the prompt shows counts as one second. OK is first pressed on the 25th.
        if (++waited_ < kThinkingSeconds)
            return;
        // The text is set only when it differs, and OK is pressed again on every tick while the
        // prompt stays shown.
        if (f.txt_Name->text() != name_)
            f.txt_Name->setText(name_);
        f.cmd_NameOK->click();
    }

    Atelier& a_;
    Form1& f_;
    QString name_;
    std::unique_ptr<Timer> timer_;
    int waited_ = 0;
};

struct Closing {
    DateTime closeAt;
    DateTime reopenAt;
};

// The restarts: the span is cut into equal parts, and the program is closed
// for a while before the end of each part but the last, from a minute to
// half a part, more often short than long.
std::vector<Closing> plannedClosings(const SimulationSettings& s, std::uint64_t seed)
{
    std::mt19937_64 chance(seed ^ 0x5157'0C10'5EDull);
    std::vector<Closing> closings;
    // For example, 3 days and 2 restarts give 4320 / 3 = 1440 minutes per part.
    const double partMinutes = s.days * 24 * 60 / (s.restarts + 1);
    // The time away is drawn evenly on a log scale, so exp of the draw falls between 1 and half a
    // part in minutes, and is more often short. With 1440-minute parts that range is 1 to 720
    // minutes; the max with 2.0 keeps the upper bound at least 2 minutes.
    std::uniform_real_distribution<double> logAway(0.0, std::log(std::max(2.0, partMinutes / 2)));
    for (int i = 1; i <= s.restarts; ++i) {
        // Each reopening falls at the end of a part, and the closing comes `away` earlier.
        const DateTime reopen = s.start.addMinutes(std::int64_t(partMinutes * i));
        const auto away = std::int64_t(std::exp(logAway(chance)) * 60'000);
        closings.push_back({reopen.addMilliseconds(-away), reopen});
    }
    return closings;
}

// Closes the program as the user would, with "終了" and its save.
void closeNormally(Form1& window, VirtualScheduler& clock, const bool& ended)
{
    // The button may be disabled for a while. The clock is advanced a minute at a time, for about
    // an hour at most, before giving up.
    for (int minute = 0; !window.cmd_End->isEnabled(); ++minute) {
        if (minute > 60)
            throw SimulationBreach("\"終了\" stays disabled: the program cannot be closed");
        clock.runFor(60'000);
    }
    window.cmd_End->click();
    // `ended` is set by the endProgram hook that `live` installs, so the click must reach the
    // program's own end.
    if (!ended)
        throw SimulationBreach("\"終了\" did not end the program");
}

// Runs the clock to `end`, and on until the script is done.
void runScript(VirtualScheduler& clock, DateTime end, const ScriptedUser& user)
{
    clock.runUntil(end);
    // After `end` the clock runs on second by second, until the script is done or reports itself
    // stuck.
    while (!user.done() && user.stuck().isEmpty())
        clock.runFor(1000);
    if (!user.stuck().isEmpty())
        throw SimulationBreach(user.stuck().toStdString());
}

void live(const SimulationSettings& s, const QString& folder, LifeLog& log, LifeWatch& watch, VirtualPlatform& vp,
          SimulationResult& result, const std::vector<ScriptAction>& script)
{
    VirtualScheduler& clock = vp.scheduler;
    const DateTime end = s.start.addMilliseconds(std::int64_t(s.days * DateTime::kMsPerDay));
    const std::vector<Closing> closings = plannedClosings(s, s.seed);
    for (size_t run = 0;; ++run) {
        // Each run builds a fresh program on the same folder, so what the previous run saved is
        // what this one starts from.
        AtelierProgram program(vp.platform, AtelierFolders::inProgramFolder(folder));
        Atelier& a = program.atelier;
        bool ended = false;
        a.core.endProgram = [&ended] { ended = true; };
        watch.attach(a);
        // Lines written during start-up are held, and come out after the "start" line below.
        log.hold();
        // The scripted desktop answers every box at once: the start-up is
        // over when its last wait (Porun's first pause in the room) is.
        std::optional<bool> started;
        StartUp(a, [&started](bool over) { started = over; });
        clock.runWhile([&started] { return !started; });
        // A start-up that reports false, or whose callback never ran, counts as refused. The
        // desktop's last message is added as the reason.
        if (!started.value_or(false)) {
            const auto& messages = vp.desktop.messages;
            throw SimulationBreach("the program refused to start: "
                                   + (messages.empty() ? std::string() : messages.back().text.toStdString()));
        }
        log.release(clock.preciseNow(), "start",
            {{"inroom", a.core.g.Inroom}, {"act", a.core.g.Act_no}, {"light", a.core.g.Light}});
        // Stocking happens before startLedger, so the stocked counts are the ledger's baseline.
        stockNewAtelier(s, a.core.g);
        watch.startLedger();
        {
            NameGiver user(program, clock, s.name);
            // Every run but the last ends at its planned closing; the last ends at the end of the
            // span.
            const DateTime until = run < closings.size() ? closings[run].closeAt : end;
            // The script drives only the first run.
            if (run == 0 && !script.empty())
                runScript(clock, until, ScriptedUser(program, clock, script));
            else
                clock.runUntil(until);
            closeNormally(program.form, clock, ended);
        }
        log.write(clock.preciseNow(), "stop");
        watch.detach();
        if (run == closings.size())
            return;
        // The clock jumps over the time away.
        clock.jumpTo(closings[run].reopenAt);
        ++result.restarts;
    }
}

QString jsonString(const QString& text)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            quoted += u'\\' + QString(c);
        else if (c.unicode() < 0x20)
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        else
            quoted += c;
    }
    return quoted + u'"';
}

} // namespace

QString SimulationResult::summary() const
{
    QStringList acts;
    for (const auto& [act, count] : activities)
        acts << QStringLiteral("\"%1\":%2").arg(act).arg(count);
    // The result is one JSON object, with days to 3 decimals and wall time to 2. "breach" is null
    // when the run had none.
    return QStringLiteral("{\"days\":%1,\"wall_s\":%2,\"acts\":{%3},\"read\":%4,\"restarts\":%5,\"diary\":%6,\"breach\":%7}")
        .arg(virtualDays, 0, 'f', 3)
        .arg(wallSeconds, 0, 'f', 2)
        .arg(acts.join(u','))
        .arg(booksRead)
        .arg(restarts)
        .arg(diaryEntries)
        .arg(breach.isEmpty() ? QStringLiteral("null") : jsonString(breach));
}

SimulationResult RunLife(const SimulationSettings& s)
{
    SimulationResult result;
    QElapsedTimer wall;
    wall.start();
    VirtualPlatform vp(s.start, s.seed);
    const ProgramFolder folder(s.folder, s.pictures);
    // Each setup failure returns at once, with only `breach` set.
    if (!folder.problem().isEmpty()) {
        result.breach = folder.problem();
        return result;
    }
    if (const QString wrong = StockShelf(folder.path() + QStringLiteral("/dat"), s.books); !wrong.isEmpty()) {
        result.breach = wrong;
        return result;
    }
    LifeLog log(s.logPath);
    // An empty log path is allowed and writes nothing. A path that cannot be opened stops the run.
    if (!s.logPath.isEmpty() && !log.isOpen()) {
        result.breach = QStringLiteral("cannot write the log %1").arg(s.logPath);
        return result;
    }
    QString problem;
    const std::vector<ScriptAction> script = s.scriptPath.isEmpty() ? std::vector<ScriptAction>() : ReadScript(s.scriptPath, &problem);
    if (!problem.isEmpty()) {
        result.breach = problem;
        return result;
    }
    LifeWatch watch(log, result, vp.scheduler);
    // observe runs on every tick of the virtual scheduler, and its throws end `live`.
    vp.scheduler.setTickObserver([&watch] { watch.observe(); });
    try {
        live(s, folder.path(), log, watch, vp, result, script);
    } catch (const SimulationBreach& breach) {
        result.breach = vp.scheduler.preciseNow().isoText() + QStringLiteral(": ") + QString::fromStdString(breach.what());
    } catch (const std::exception& e) {
        result.breach = vp.scheduler.preciseNow().isoText() + QStringLiteral(": crashed: ") + QString::fromUtf8(e.what());
    }
    // The observer is cleared here, before `watch` goes out of scope.
    vp.scheduler.setTickObserver({});
    // Measured on the virtual clock, so a run stopped by a breach reports the days it actually
    // lived.
    result.virtualDays = double(vp.scheduler.preciseNow().milliseconds() - s.start.milliseconds()) / DateTime::kMsPerDay;
    result.wallSeconds = double(wall.elapsed()) / 1000;
    return result;
}
