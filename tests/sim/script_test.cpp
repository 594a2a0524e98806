/*
 * Tests the scripted user. ReadScript parses a JSON-lines script into ScriptAction values, and
 * RunLife drives a conversation or a whole week from such a script. simulate writes the script
 * into a temporary folder, runs with a fixed seed, start and name, and loads every log line into a
 * SimRun. said() then picks out the text of the say events. When the script text is empty, no
 * script path is set at all.
 */
#include "life_simulator.h"
#include "scripted_user.h"

#include "support/atelier_fixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct SimRun {
    SimulationResult result;
    std::vector<QJsonObject> events;
    // Returns the text of each say event in log order; other events are skipped.
    QStringList said() const
    {
        QStringList s;
        for (const QJsonObject& e : events)
            if (e.value(QStringLiteral("ev")).toString() == u"say")
                s << e.value(QStringLiteral("text")).toString();
        return s;
    }
};

SimRun simulate(const QString& script, double days)
{
    // The temporary folder lasts until simulate returns, so the log is read into run.events before
    // the folder is removed.
    QTemporaryDir dir;
    SimulationSettings s;
    s.days = days;
    s.seed = 7;
    s.start = AtelierHarness::defaultStart();
    s.name = QStringLiteral("ユウ");
    s.logPath = dir.filePath(QStringLiteral("life.jsonl"));
    s.pictures = QStringLiteral(ATELIER_DATA_DIR);
    if (!script.isEmpty()) {
        s.scriptPath = dir.filePath(QStringLiteral("script.jsonl"));
        QFile file(s.scriptPath);
        // The QFile closes at the end of this block, which flushes the script before RunLife reads
        // it.
        file.open(QIODevice::WriteOnly);
        file.write(script.toUtf8());
    }
    SimRun run;
    run.result = RunLife(s);
    QFile log(s.logPath);
    log.open(QIODevice::ReadOnly);
    while (!log.atEnd())
        run.events.push_back(QJsonDocument::fromJson(log.readLine()).object());
    return run;
}

// The first script has a blank second line. The reported line is 5, so blank lines still count.
// Question index 3 is accepted and index 7 is refused, and any bad line makes the whole result
// empty.
TEST(Script, ReadsActionsAndNamesTheBadLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.jsonl"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("{\"do\":\"call\",\"t\":\"2026-06-15T12:00:00\"}\n\n{\"do\":\"question\",\"index\":3}\n"
               "{\"do\":\"teach\",\"text\":\"x\",\"emotion\":1}\n{\"do\":\"question\",\"index\":7}\n");
    file.close();
    QString problem;
    EXPECT_TRUE(ReadScript(path, &problem).empty());
    EXPECT_EQ(problem, QStringLiteral("script line 5: missing or bad value for \"question\""));

    // WriteOnly truncates, so the second script fully replaces the first at the same path.
    file.open(QIODevice::WriteOnly);
    file.write("{\"do\":\"call\",\"t\":\"2026-06-15T12:00:00\"}\n{\"do\":\"teach\",\"text\":\"x\",\"emotion\":2}\n"
               "{\"do\":\"touch\",\"x\":560,\"y\":110}\n{\"do\":\"rdf\",\"answer\":1}\n{\"do\":\"end\"}\n");
    file.close();
    problem.clear();
    const std::vector<ScriptAction> actions = ReadScript(path, &problem);
    EXPECT_TRUE(problem.isEmpty());
    ASSERT_EQ(actions.size(), 5u);
    EXPECT_EQ(*actions[0].at, AtelierHarness::at(2026, 6, 15, 12, 0));
    EXPECT_EQ(actions[1].index, 1); // emotions count from 1 in the script
    EXPECT_EQ(actions[2].x, 560);
    // The rdf answer of 1 is stored in index as it stands, with no shift.
    EXPECT_EQ(actions[3].index, 1);
    EXPECT_EQ(actions[4].kind, ScriptAction::Kind::End);
}

TEST(Script, AConversationOfEveryQuestionAndTouchIsLogged)
{
    const QString script = QStringLiteral(
        "{\"do\":\"call\",\"t\":\"2026-06-15T12:00:00\"}\n"
        "{\"do\":\"question\",\"index\":0}\n"
        "{\"do\":\"teach\",\"text\":\"ひみつ\",\"emotion\":2}\n"
        "{\"do\":\"question\",\"index\":4}\n"
        "{\"do\":\"touch\",\"x\":560,\"y\":110}\n"
        "{\"do\":\"touch\",\"x\":596,\"y\":256}\n"
        "{\"do\":\"touch\",\"x\":425,\"y\":5}\n"
        "{\"do\":\"question\",\"index\":1}\n"
        "{\"do\":\"question\",\"index\":2}\n"
        "{\"do\":\"question\",\"index\":6}\n"
        "{\"do\":\"end\"}\n");
    // Zero days, so the test looks only at what the scripted conversation says.
    const SimRun run = simulate(script, 0);
    ASSERT_TRUE(run.result.breach.isEmpty()) << run.result.breach.toStdString();
    const QStringList said = run.said();
    // The default detours were never fetched: no new story.
    for (const char16_t* line : {u"何を教えてくれるんだ？", u"覚えたぜ！", u"新しい話は聞けなかったよ\\今度出かけた時に\\聞いてくるな",
                                 u"これはアンテナだよ", u"ふがっ\\なんで鼻つまむんだよー", u"ん？\\何だ？"})
        EXPECT_TRUE(said.contains(QString::fromUtf16(line))) << QString::fromUtf16(line).toStdString();
    // The name comes from s.name, set in simulate.
    EXPECT_TRUE(said.join(u'|').contains(QStringLiteral("ユウ"))); // the name filled in
    for (const QJsonObject& e : run.events)
        if (e.value(QStringLiteral("ev")).toString() == u"say") {
            // Every say event must carry an eye value of at least 1, and a mouth value of 1 or 3.
            EXPECT_GE(e.value(QStringLiteral("eye")).toInt(), 1);
            EXPECT_TRUE(e.value(QStringLiteral("mouth")).toInt() == 1 || e.value(QStringLiteral("mouth")).toInt() == 3);
        }
}

TEST(Script, AWeekWritesSevenDiaryEntries)
{
    // With no script and seven days, both the result and the log must count seven diary entries.
    const SimRun run = simulate(QString(), 7);
    ASSERT_TRUE(run.result.breach.isEmpty()) << run.result.breach.toStdString();
    EXPECT_EQ(run.result.diaryEntries, 7);
    int entries = 0;
    for (const QJsonObject& e : run.events)
        if (e.value(QStringLiteral("ev")).toString() == u"diary") {
            ++entries;
            // Each entry's text starts with a fixed header line ending in CRLF, followed by the
            // date heading.
            EXPECT_TRUE(e.value(QStringLiteral("text")).toString().startsWith(QStringLiteral("PORUN_D#\r\n2026年6月")));
        }
    EXPECT_EQ(entries, 7);
}

} // namespace
