#pragma once

#include "app/form1.h"
#include "state/atelier_watcher.h"
#include "support/atelier_fixture.h"
#include "support/run_to_end.h"
#include "talk/conversation.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// Remembers what Porun says and writes.
struct TalkRecorder final : AtelierWatcher {
    struct Said {
        QString text;
        int eye, mouth;
    };
    std::vector<Said> spoken;
    QStringList entries;
    std::function<void(const QString&)> whenSaid; // runs as each line begins

    void activityStarted(int) override {}
    void activityEnded(int) override {}
    void walkStarted(QPoint, QPoint) override {}
    void stepped(QPoint, int) override {}
    void wentOut(int) override {}
    void cameHome() override {}
    void saved(int) override {}
    void said(const QString& text, int eye, int mouth) override
    {
        spoken.push_back({text, eye, mouth});
        if (whenSaid)
            whenSaid(text);
    }
    void diaryWritten(const QString& entry) override { entries.push_back(entry); }

    QStringList texts() const
    {
        QStringList t;
        for (const Said& s : spoken)
            t << s.text;
        return t;
    }
    bool heard(const QString& fragment) const { return texts().join(u'|').contains(fragment); }
};

// By day, Porun in the room at the window, named ユウ and on good terms, his
// activity running.
inline void readyToTalk(Atelier& a)
{
    GameState& g = a.core.g;
    g.Daytime = 1;
    g.Inroom = 1;
    g.First_flag = 1;
    g.User_nm = QStringLiteral("ユウ");
    g.Act_no = 7;
    g.Porun_temp = 10;
    a.core.runner.act(1000);
}

// An atelier on virtual time, not started, with its generated pictures,
// ready to talk.
class TalkTest : public ::testing::Test {
protected:
    explicit TalkTest(DateTime start = AtelierHarness::defaultStart(), std::uint64_t seed = 1)
        : h(start, seed), a(h.create()), f(h.form()), c(f.conversation)
    {
        a.core.watcher = &seen;
        readyToTalk(a);
    }

    void call()
    {
        f.cmd_call->setEnabled(true);
        f.cmd_call->click();
        settle();
    }
    // Lets the sequences the user's input started run to their ends.
    void settle()
    {
        if (!h.clock().runWhile([this] { return a.core.sequences.running(); }))
            ADD_FAILURE() << "a sequence waits for something that never comes";
    }
    // Presses question button `question` as the program does: a turn after
    // the turns under way, run to its end.
    void ask(int question)
    {
        a.core.sequences.start(cmd_Question_Click(a, question));
        settle();
    }
    // What was said from now on.
    void forget() { seen.spoken.clear(); }
    bool shown(const QWidget* w) const { return !w->isHidden(); }

    AtelierHarness h;
    Atelier& a;
    Form1& f;
    TalkControls& c;
    TalkRecorder seen;
};
