#include "life_checks.h"
#include "life_simulator.h"

#include "life/atelier.h"
#include "life/walk.h"
#include "support/atelier_fixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(LifeChecks, FieldsOutsideTheirRangesAreNamed)
{
    struct Case {
        const char* field;
        std::function<void(GameState&)> breakIt;
    };
    const Case cases[] = {
        {"Porun_temp", [](GameState& g) { g.Porun_temp = 21; }},
        {"Porun_cook", [](GameState& g) { g.Porun_cook = 0; }},
        {"Sozai_cnt", [](GameState& g) { g.Sozai_cnt[7] = 100; }},
        {"Item_cnt", [](GameState& g) { g.Item_cnt[9] = 2; }},
        {"Act_no", [](GameState& g) { g.Act_no = 38; }},
        {"Out_Interval", [](GameState& g) { g.Out_Interval = 25; }},
        {"Book_idx", [](GameState& g) { g.Book_idx = g.ShelfCount + 1; }},
        {"Light", [](GameState& g) { g.Light = -1; }},
    };
    GameState sound;
    sound.ShelfCount = 3;
    EXPECT_TRUE(FieldOutOfRange(sound).isEmpty());
    for (const Case& c : cases) {
        GameState g = sound;
        c.breakIt(g);
        EXPECT_TRUE(FieldOutOfRange(g).startsWith(QString::fromLatin1(c.field))) << c.field;
    }
}

TEST(LifeChecks, StepsAndRunningTimersAreChecked)
{
    EXPECT_FALSE(StepNotAllowed({440, 410}, DirLeft).isEmpty());
    EXPECT_FALSE(StepNotAllowed({60, 490}, DirRight).isEmpty());
    EXPECT_TRUE(StepNotAllowed({480, 410}, DirLeft).isEmpty());

    AtelierHarness h;
    Atelier& a = h.create();
    EXPECT_TRUE(SchedulerStatesOverlap(a).isEmpty());
    a.timers.out_timer->start();
    EXPECT_TRUE(SchedulerStatesOverlap(a).isEmpty());
    a.timers.move_timer->start();
    EXPECT_TRUE(SchedulerStatesOverlap(a).contains(QStringLiteral("move_timer and out_timer")));
}

TEST(LifeSimulator, LogsADayWithARestartAsJsonLines)
{
    QTemporaryDir dir;
    SimulationSettings s;
    s.days = 0.25;
    s.seed = 5;
    s.start = AtelierHarness::defaultStart();
    s.restarts = 1;
    s.logPath = dir.filePath(QStringLiteral("life.jsonl"));
    s.pictures = QStringLiteral(ATELIER_DATA_DIR);
    const SimulationResult result = RunLife(s);
    EXPECT_TRUE(result.breach.isEmpty()) << result.breach.toStdString();
    EXPECT_EQ(result.restarts, 1);
    EXPECT_NEAR(result.virtualDays, 0.25, 1e-6);
    EXPECT_FALSE(result.activities.empty());

    QFile log(s.logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    std::map<QString, int> events;
    QString first, last;
    QString previousTime;
    while (!log.atEnd()) {
        const QJsonObject line = QJsonDocument::fromJson(log.readLine()).object();
        const QString t = line.value(QStringLiteral("t")).toString();
        const QString ev = line.value(QStringLiteral("ev")).toString();
        ASSERT_EQ(t.size(), 23) << "ISO 8601 with milliseconds";
        ASSERT_GE(t, previousTime) << "in the order of time";
        previousTime = t;
        ++events[ev];
        if (first.isEmpty())
            first = ev;
        last = ev;
    }
    EXPECT_EQ(first, QStringLiteral("start"));
    EXPECT_EQ(last, QStringLiteral("stop"));
    EXPECT_EQ(events[QStringLiteral("start")], 2);
    EXPECT_EQ(events[QStringLiteral("stop")], 2);
    EXPECT_GE(events[QStringLiteral("save")], 2);
    EXPECT_GT(events[QStringLiteral("act")], 0);
    EXPECT_GT(events[QStringLiteral("walk")], 0);
    EXPECT_GT(events[QStringLiteral("pos")], events[QStringLiteral("walk")]);
    EXPECT_TRUE(result.summary().startsWith(QStringLiteral("{\"days\":0.250,")));
}

} // namespace
