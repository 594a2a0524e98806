/*
 * Tests talking with Porun, first through the atelier's form widgets and then through a headless
 * screen. The tests cover calling him, the question menu, dress requests by affection, teaching a
 * phrase, and the hourly talk. They also check how activity steps, walks and timers pause for the
 * talk and resume after it. The form tests drive real buttons through the test class's helpers,
 * then read the game state, the lines spoken and which controls show. The headless tests build an
 * Atelier without a window and run each handler's task to its end on the virtual clock.
 */
#include "app/main_timers.h"
#include "app/surface_view.h"
#include "life/room_clicks.h"
#include "life/walk.h"
#include "platform/text_file.h"
#include "render/closeup.h"
#include "state/activities.h"
#include "state/headless_screen.h"
#include "state/outside_text.h"
#include "support/run_to_end.h"
#include "talk/dress_lines.h"
#include "talk/news_talk.h"
#include "talk/talk_gate.h"
#include "talk/talk_timer.h"
#include "talk/touch.h"
#include "talk/word_teaching.h"
#include "talk_fixture.h"

#include <QPlainTextEdit>
#include <algorithm>
#include <string_view>
#include <tuple>

namespace {

using Conversation = TalkTest;

TEST_F(Conversation, CallingFreezesTheRoomAndTheEndResumesIt)
{
    call();
    EXPECT_TRUE(a.talk.isOpen());
    EXPECT_EQ(a.core.runner.doing(), Doing::Talking);
    EXPECT_TRUE(f.cmd_call->isHidden() && f.cmd_End->isHidden() && f.cmd_supply1->isHidden());
    EXPECT_TRUE(shown(f.main_porun) && shown(f.pic_msg));
    // A call counts once in Diary_val[0].
    EXPECT_EQ(a.core.g.Diary_val[0], 1);
    EXPECT_FALSE(seen.spoken.empty()); // his first reaction
    for (QPushButton* b : c.cmd_Question)
        EXPECT_TRUE(shown(b) && b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(a.core.timers.talk_timer->isEnabled());

    // The word file is removed first, so its presence afterwards shows that ending the talk writes
    // it even when the list is empty.
    QFile::remove(h.dataFile(QStringLiteral("word")));
    ask(EndTalk);
    EXPECT_FALSE(a.talk.isOpen());
    EXPECT_EQ(a.core.runner.doing(), Doing::Acting);
    EXPECT_FALSE(a.core.timers.talk_timer->isEnabled() || a.core.timers.wink_timer->isEnabled());
    EXPECT_TRUE(f.main_porun->isHidden() && f.pic_msg->isHidden() && c.cmd_Question[AskNews]->isHidden());
    EXPECT_TRUE(shown(f.cmd_call) && shown(f.cmd_End));
    EXPECT_TRUE(QFile::exists(h.dataFile(QStringLiteral("word")))); // written even with nothing taught
}

TEST_F(Conversation, InTheBathHeKeepsHisHairDownAndOffersNoDressRequests)
{
    // Act 18 with mood 1. Six calls check that each one keeps his hair down, the bath body and no
    // dress questions, and that the mood never drops below 0 and ends at 0.
    a.core.g.Act_no = 18;
    a.core.g.Porun_temp = 1;
    for (int i = 0; i < 6; ++i) {
        call();
        EXPECT_GE(a.core.g.Porun_temp, 0);
        EXPECT_EQ(a.core.g.Hairstyle, 1);
        EXPECT_EQ(BodySlot(a.stage), closeup::kBathBody);
        for (int q : {AskCoat, AskBraid, AskHairstyle})
            EXPECT_TRUE(c.cmd_Question[size_t(q)]->isHidden()) << q;
        EXPECT_TRUE(shown(c.cmd_Question[AskNews]) && shown(c.cmd_Question[TeachWord]));
        ask(EndTalk);
    }
    EXPECT_EQ(a.core.g.Porun_temp, 0);
}

TEST_F(Conversation, WokenFromSleepHeIsDrowsyAndWithoutHisCoat)
{
    // Act 8: after the call he shows Outfit 1, an EyeFace from 4 to 6, and the call counts in
    // Diary_val[6].
    a.core.g.Act_no = 8;
    call();
    EXPECT_EQ(a.core.g.Outfit, 1);
    EXPECT_GE(a.core.g.EyeFace, 4);
    EXPECT_LE(a.core.g.EyeFace, 6);
    EXPECT_TRUE(c.cmd_Question[AskCoat]->isHidden());
    EXPECT_EQ(a.core.g.Diary_val[6], 1);
}

TEST_F(Conversation, DressRequestsFollowHisAffection)
{
    // At love 0 no request changes his dress. Diary_val[4], [5] and [15] sum to 3, one per
    // request, while [7], [8] and [16] stay 0.
    a.core.g.Porun_love = 0;
    call();
    ask(AskCoat);
    ask(AskBraid);
    ask(AskHairstyle);
    EXPECT_EQ(a.core.g.Outfit, 0);
    EXPECT_EQ(a.core.g.Hairstyle, 0);
    EXPECT_EQ(a.core.g.Diary_val[4] + a.core.g.Diary_val[5] + a.core.g.Diary_val[15], 3);
    EXPECT_EQ(a.core.g.Diary_val[7] + a.core.g.Diary_val[8] + a.core.g.Diary_val[16], 0);
    ask(EndTalk);

    // Fond of the user he mostly agrees; each state is asked for once.
    a.core.g.Porun_love = 20;
    call();
    // Up to 30 tries, since at love 20 he does not always agree. Once Outfit is 1 the coat button
    // hides, so it cannot be asked again.
    for (int tries = 0; a.core.g.Outfit == 0 && tries < 30; ++tries)
        ask(AskCoat);
    EXPECT_EQ(a.core.g.Outfit, 1);
    EXPECT_TRUE(c.cmd_Question[AskCoat]->isHidden());
    EXPECT_EQ(BodySlot(a.stage), 2);
    // Only AskHairstyle is pressed, yet both the braid and the hairstyle buttons hide once
    // Hairstyle is 5.
    for (int tries = 0; a.core.g.Hairstyle == 0 && tries < 30; ++tries)
        ask(AskHairstyle);
    EXPECT_EQ(a.core.g.Hairstyle, 5); // the ponytail
    EXPECT_TRUE(c.cmd_Question[AskBraid]->isHidden() && c.cmd_Question[AskHairstyle]->isHidden());
    EXPECT_GE(a.core.g.Diary_val[7], 1);
    EXPECT_GE(a.core.g.Diary_val[16], 1);
    ask(EndTalk);

    // The next call puts the coat and the braid back; less fond, the
    // hairstyle request only lets his hair down.
    a.core.g.Porun_love = 7;
    call();
    EXPECT_EQ(a.core.g.Outfit, 0);
    EXPECT_EQ(a.core.g.Hairstyle, 0);
    EXPECT_TRUE(shown(c.cmd_Question[AskCoat]));
    // Up to 60 tries at love 7. The only change it may bring is Hairstyle 1, with the quoted reply
    // among the lines heard.
    for (int tries = 0; a.core.g.Hairstyle == 0 && tries < 60; ++tries)
        ask(AskHairstyle);
    EXPECT_EQ(a.core.g.Hairstyle, 1);
    EXPECT_TRUE(seen.heard(QStringLiteral("髪形？\\別にいいけど・・")));
}

TEST_F(Conversation, TheCoatsWarningShowsItsCrossEyesOnlyAtTheNextBlink)
{
    // The line sets EyeFace 3 without an eye frame: while it begins, the
    // plain eyes drawn after the change of dress are still shown.
    const QString warning = QString::fromUtf16(kCoatLines.after[2].text);
    bool heard = false, crossShown = false;
    // Runs as the warning begins. The close-up is redrawn and compared with what was showing;
    // equal would mean the crossed eyes were already on screen. The old image is then put back, so
    // the check leaves the display as it was.
    seen.whenSaid = [&](const QString& text) {
        if (text != warning)
            return;
        heard = true;
        const QImage shown = a.stage.closeup.main_porun;
        Draw_Porun(a.stage, 0);
        crossShown = a.stage.closeup.main_porun == shown;
        a.stage.closeup.main_porun = shown;
    };
    a.core.g.Porun_love = 20;
    // The coat answer varies, so up to 200 rounds of call, coat request and end are tried until
    // the warning comes.
    for (int tries = 0; !heard && tries < 200; ++tries) {
        call();
        ask(AskCoat);
        ask(EndTalk);
    }
    ASSERT_TRUE(heard);
    EXPECT_FALSE(crossShown);
    EXPECT_EQ(a.core.g.EyeFace, 1) << "then the plain eyes again";
}

TEST_F(Conversation, InNightClothesHeWearsNoCoat)
{
    struct Case {
        int act, outfit;
    };
    // Each act with the Outfit expected after a call: 1 for sleeping, dressing, the bath and act
    // 20; 0 for undressing, taking the magic hand and the window.
    for (const Case& c : {Case{SleepInBed, 1}, Case{Undress, 0}, Case{Dress, 1}, Case{Bath, 1}, Case{20, 1},
                          Case{TakeMagicHand, 0}, Case{AtWindow, 0}}) {
        a.core.g.Act_no = c.act;
        call();
        EXPECT_EQ(a.core.g.Outfit, c.outfit) << c.act;
        ask(EndTalk);
    }
}

TEST_F(Conversation, RoomClicksWaitWhileTheMenuShows)
{
    call();
    // The same click at (730, 577) is ignored during the talk and sets Diary_view to 1 after it.
    RunToEnd(h.clock(), main_MouseDown(a, 730, 577));
    EXPECT_EQ(a.core.g.Diary_view, 0);
    ask(EndTalk);
    RunToEnd(h.clock(), main_MouseDown(a, 730, 577));
    EXPECT_EQ(a.core.g.Diary_view, 1);
}

TEST_F(Conversation, ACallDuringAStepOpensWhenTheStepHasEnded)
{
    // He tends the lantern: the step pauses (as animations do) while the
    // user presses the button, and ends by walking off to his next activity.
    a.core.g.Act_no = ActNumber::LightLantern;
    // Step 0 runs now, so the runner is busy inside a step when the button is pressed.
    a.core.g.ActStep = 0;
    a.core.runner.stepNow();
    ASSERT_TRUE(a.core.runner.busy());
    bool stillAtOpening = false;
    // Notes whether the runner was already idle when his first line was spoken.
    seen.whenSaid = [&](const QString&) {
        if (seen.spoken.size() == 1)
            stillAtOpening = !a.core.runner.busy();
    };
    // click() does nothing on a disabled button, so the button is enabled first.
    f.cmd_call->setEnabled(true);
    f.cmd_call->click();
    EXPECT_EQ(a.core.runner.doing(), Doing::Talking) << "held at once";
    EXPECT_TRUE(f.main_porun->isHidden()) << "the close-up waits for the step";
    settle();
    EXPECT_TRUE(a.talk.isOpen());
    EXPECT_TRUE(stillAtOpening) << "his first line came after the step";
    EXPECT_EQ(a.core.runner.afterTalk(), Doing::Walking) << "the step handed him on meanwhile";
}

TEST_F(Conversation, AWalkStepUnderWayWhenCalledWaitsForTheEndAndGoesOn)
{
    // Act 5, walking from (480, 610) to (480, 410). After 10 ms of virtual time the first step has
    // begun.
    a.core.g.Act_no = 5;
    a.core.g.RoomPosition = {480, 610};
    a.core.life.Destination = {480, 410};
    StartWalk(a.core);
    h.clock().runFor(10); // the first step begins and waits between its half steps
    call();
    const QPoint during = a.core.g.RoomPosition;
    // Five seconds of talk leave his position unchanged, while the step that ended meanwhile
    // leaves Walking as afterTalk.
    h.clock().runFor(5000);
    EXPECT_EQ(a.core.g.RoomPosition, during) << "no step while they talk";
    EXPECT_EQ(a.core.runner.afterTalk(), Doing::Walking) << "the step ended and asked for the next one";
    ask(EndTalk);
    EXPECT_EQ(a.core.runner.doing(), Doing::Walking);
    // After the talk the walk resumes and reaches (480, 410) within five more seconds.
    h.clock().runFor(5000);
    EXPECT_EQ(a.core.g.RoomPosition, QPoint(480, 410)) << "the walk went on to its end";
}

TEST_F(Conversation, LeftWaitingHePartsAndTheRoomGoesOn)
{
    a.core.g.Porun_temp = 0;
    // Mood 0, and an activity whose next step is a day away, so only the talk's own waiting can
    // end it.
    a.core.runner.act(24 * 3600 * 1000); // the activity's next step lies beyond the test
    call();
    // Up to an hour in one-second steps, until he closes the talk himself.
    for (int second = 0; a.talk.isOpen() && second < 3600; ++second)
        h.clock().runFor(1000);
    EXPECT_FALSE(a.talk.isOpen());
    EXPECT_EQ(a.core.runner.doing(), Doing::Acting);
    EXPECT_FALSE(a.core.timers.talk_timer->isEnabled());
    EXPECT_EQ(seen.spoken.back().text, QStringLiteral("何もないなら\\戻るぞ"));
}

TEST_F(Conversation, ATaughtPhraseIsKeptWithItsEmotion)
{
    // Love is read before teaching, to check that it rises by exactly one.
    const int love = a.core.g.Porun_love;
    call();
    ask(TeachWord);
    EXPECT_TRUE(shown(c.txt_Talk) && shown(c.cmd_TalkOK));
    EXPECT_FALSE(c.cmd_TalkOK->isEnabled());
    // While he waits for the phrase, the buttons that would leave this phase hide, the other
    // questions are disabled and the talk timer stops.
    for (int q : {TeachWord, AskOuting, EndTalk})
        EXPECT_TRUE(c.cmd_Question[size_t(q)]->isHidden()) << q;
    for (int q : {AskNews, AskCoat, AskBraid, AskHairstyle})
        EXPECT_FALSE(c.cmd_Question[size_t(q)]->isEnabled()) << q;
    EXPECT_FALSE(a.core.timers.talk_timer->isEnabled());

    // A typed line break is kept as a backslash. The two-line phrase becomes one entry, and the
    // word file writes the emotion digit 4 before it.
    c.txt_Talk->setPlainText(QStringLiteral("＠と\nいっしょ"));
    ASSERT_TRUE(c.cmd_TalkOK->isEnabled());
    c.cmd_TalkOK->click();
    settle();
    EXPECT_EQ(seen.spoken.back().text, QStringLiteral("それってどんな風に言う言葉？"));
    ASSERT_TRUE(shown(c.cmd_Word[4]));
    c.cmd_Word[4]->click();
    settle();
    EXPECT_EQ(seen.spoken.back().text, QStringLiteral("覚えたぜ！"));
    ASSERT_EQ(a.core.g.WordList.size(), 1u);
    EXPECT_EQ(a.core.g.WordList[0], (TaughtWord{4, QStringLiteral("＠と\\いっしょ")}));
    EXPECT_EQ(a.core.g.Porun_temp, 11);
    EXPECT_EQ(a.core.g.Porun_love, love + 1);
    EXPECT_TRUE(MenuEnabled(a) && shown(c.cmd_Question[EndTalk]) && a.core.timers.talk_timer->isEnabled());

    ask(EndTalk);
    EXPECT_EQ(textfile::readLines(h.dataFile(QStringLiteral("word"))), QStringList{QStringLiteral("4＠と\\いっしょ")});
}

// The box takes at most its bound and never half of a surrogate pair.
TEST_F(Conversation, TheTeachingBoxHoldsItsBoundWhole)
{
    call();
    ask(TeachWord);
    // One unit under the bound plus a two-unit face would pass the bound, so the face and
    // everything after it are cut. Two under the bound leaves room for the whole pair, and only
    // the "b" is cut.
    const QString face = QStringLiteral("\U0001F600"); // two UTF-16 units
    c.txt_Talk->setPlainText(QString(kTaughtWordChars - 1, u'a') + face + u'b');
    EXPECT_EQ(c.txt_Talk->toPlainText(), QString(kTaughtWordChars - 1, u'a'));
    c.txt_Talk->setPlainText(QString(kTaughtWordChars - 2, u'a') + face + u'b');
    EXPECT_EQ(c.txt_Talk->toPlainText(), QString(kTaughtWordChars - 2, u'a') + face);
}

// The time talk by the hour and his mood: several calls at the same hour,
// each starting from a fresh last line.
class TimeTalk : public TalkTest {
protected:
    // 15:00 with a fixed seed, so the lines drawn are the same in every run.
    TimeTalk() : TalkTest(AtelierHarness::at(2026, 6, 15, 15, 0), 3) {}
    QStringList calls(int times)
    {
        for (int i = 0; i < times; ++i) {
            a.stage.balloon.LastLine.clear();
            call();
            ask(EndTalk);
        }
        // seen collects the lines of every call, not only of the last one.
        return seen.texts();
    }
};

TEST_F(TimeTalk, AtThreeOClockAGoodMoodTalksOfSnacks)
{
    // Mood 5 here against 4 in the next test: at 15:00 that one step decides between snack talk
    // and the bare question.
    a.core.g.Porun_temp = 5;
    const QStringList said = calls(20);
    EXPECT_FALSE(said.contains(QStringLiteral("何か用？")));
    EXPECT_TRUE(said.join(u'|').contains(QStringLiteral("おやつ")) || said.join(u'|').contains(QStringLiteral("甘いもの")));
}

TEST_F(TimeTalk, AtThreeOClockABadMoodOnlyAsksWhatItIs)
{
    a.core.g.Porun_temp = 4;
    const QStringList said = calls(20);
    EXPECT_TRUE(said.contains(QStringLiteral("何か用？")));
    EXPECT_FALSE(said.join(u'|').contains(QStringLiteral("おやつ")) || said.join(u'|').contains(QStringLiteral("甘いもの")));
}

// An atelier without a window, ready to talk on a headless screen.
struct HeadlessTalk {
    HeadlessTalk()
    {
        CreateTimers(a);
        a.core.setScreen(&screen);
        readyToTalk(a);
    }

    // h is declared before a, because a is built from h's platform and folder and members are
    // built in order.
    AtelierHarness h;
    Atelier a{h.vp().platform, AtelierFolders::inProgramFolder(h.appDir())};
    HeadlessScreen screen;
};

// The conversation drives its controls through the screen alone: on a
// headless one the user calls Porun, teaches him a phrase and ends the talk.
TEST(HeadlessConversation, RunsOnTheScreensControls)
{
    HeadlessTalk talk;
    Atelier& a = talk.a;
    HeadlessScreen& screen = talk.screen;
    const auto shown = [](const auto& c) { return !c.isHidden(); };

    RunToEnd(talk.h.clock(), cmd_call_Click(a));
    ASSERT_TRUE(a.talk.isOpen());
    EXPECT_TRUE(screen.closeupShown && screen.balloonShown);
    EXPECT_FALSE(screen.commandsVisible);
    EXPECT_TRUE(shown(screen.questions[AskNews]) && shown(screen.questions[EndTalk]));
    EXPECT_TRUE(MenuShowing(a) && MenuEnabled(a));

    RunToEnd(talk.h.clock(), cmd_Question_Click(a, TeachWord));
    EXPECT_TRUE(shown(screen.talkBox) && screen.talkBox.focused && shown(screen.talkOK));
    EXPECT_FALSE(screen.talkOK.isEnabled());
    EXPECT_FALSE(shown(screen.questions[TeachWord]));
    // The headless box is written directly, so txt_Talk_Change is called by hand to take the
    // change.
    screen.talkBox.text = QStringLiteral("またね");
    txt_Talk_Change(a);
    ASSERT_TRUE(screen.talkOK.isEnabled());
    RunToEnd(talk.h.clock(), cmd_TalkOK_Click(a));
    EXPECT_FALSE(shown(screen.talkBox));
    for (const HeadlessControl& word : screen.words)
        EXPECT_TRUE(shown(word));
    RunToEnd(talk.h.clock(), cmd_Word_Click(a, 1));
    ASSERT_EQ(a.core.g.WordList.size(), 1u);
    EXPECT_EQ(a.core.g.WordList[0], (TaughtWord{1, QStringLiteral("またね")}));
    EXPECT_FALSE(shown(screen.words[0]));
    EXPECT_TRUE(shown(screen.questions[TeachWord]) && MenuEnabled(a));

    RunToEnd(talk.h.clock(), cmd_Question_Click(a, EndTalk));
    EXPECT_FALSE(a.talk.isOpen());
    EXPECT_FALSE(screen.closeupShown || screen.balloonShown);
    EXPECT_TRUE(screen.commandsVisible);
    for (const HeadlessControl& question : screen.questions)
        EXPECT_FALSE(shown(question));
}

// The headless screen lets every input through: the conversation alone
// decides what it takes. Walked through its phases that wait on the user,
// each input but the ones of that phase leaves everything as it was.
TEST(HeadlessConversation, EachInputIsTakenOnlyInItsPhase)
{
    HeadlessTalk talk;
    Atelier& a = talk.a;
    TalkRecorder seen;
    a.core.watcher = &seen;
    // Feed 1 gets two stories, both marked new, so the news phase has something to tell.
    DetourFeed& d = a.core.g.Feeds[1];
    d.RDF_url = QStringLiteral("http://example.org/1.rdf");
    d.RDF_cnt = 2;
    d.RDF_New_flag = {1, 1};

    struct Input {
        const char* name;
        std::function<void()> give;
    };
    const Input inputs[] = {
        {"call", [&] { RunToEnd(talk.h.clock(), cmd_call_Click(a)); }},
        {"question", [&] { RunToEnd(talk.h.clock(), cmd_Question_Click(a, AskCoat)); }},
        {"touch", [&] { RunToEnd(talk.h.clock(), main_porun_MouseDown(a, 140, 100)); }},
        {"phrase", [&] {
             talk.screen.talkBox.text = QStringLiteral("またね");
             RunToEnd(talk.h.clock(), cmd_TalkOK_Click(a));
         }},
        {"emotion", [&] { RunToEnd(talk.h.clock(), cmd_Word_Click(a, 1)); }},
        {"next story", [&] { RunToEnd(talk.h.clock(), cmd_RDF_Click(a, 0)); }},
        {"story page", [&] { RunToEnd(talk.h.clock(), cmd_RDF_Click(a, 1)); }},
    };
    // A snapshot of phase, lines spoken, diary counters, taught words, news position and pages
    // opened on the desktop; an ignored input must leave all of them equal.
    const auto state = [&] {
        return std::tuple(int(a.talk.Phase), seen.spoken.size(), a.core.g.Diary_val, a.core.g.WordList.size(),
            a.talk.NewsIndex, talk.h.vp().desktop.opened);
    };
    const auto onlyTakes = [&](TalkPhase phase, std::initializer_list<std::string_view> taken) {
        ASSERT_EQ(a.talk.Phase, phase);
        for (const Input& input : inputs) {
            // Inputs taken in this phase are skipped; every other one is given and checked against
            // the snapshot.
            if (std::ranges::find(taken, input.name) != taken.end())
                continue;
            const auto before = state();
            input.give();
            EXPECT_TRUE(state() == before) << int(phase) << " took " << input.name;
        }
    };

    onlyTakes(TalkPhase::Closed, {"call"});
    RunToEnd(talk.h.clock(), cmd_call_Click(a));
    onlyTakes(TalkPhase::Menu, {"question", "touch"});
    RunToEnd(talk.h.clock(), cmd_Question_Click(a, TeachWord));
    onlyTakes(TalkPhase::TypingPhrase, {"phrase"});
    talk.screen.talkBox.text = QStringLiteral("またね");
    RunToEnd(talk.h.clock(), cmd_TalkOK_Click(a));
    onlyTakes(TalkPhase::ChoosingEmotion, {"emotion"});
    RunToEnd(talk.h.clock(), cmd_Word_Click(a, 1));
    // Teaching is over and the menu is back, so asking about the outing opens the news phase.
    RunToEnd(talk.h.clock(), cmd_Question_Click(a, AskOuting));
    onlyTakes(TalkPhase::News, {});
    // 1.5 s lets the news begin, then the clock runs while the sequence runs, until the story has
    // been told.
    talk.h.clock().runFor(1500);
    talk.h.clock().runWhile([&] { return a.core.sequences.running(); }); // the story is told
    onlyTakes(TalkPhase::StoryTold, {"next story", "story page"});
    // With two stories, the second "next story" leaves the news for the menu, with NewsIndex at 2.
    RunToEnd(talk.h.clock(), cmd_RDF_Click(a, 0));
    RunToEnd(talk.h.clock(), cmd_RDF_Click(a, 0));
    onlyTakes(TalkPhase::Menu, {"question", "touch"});
    EXPECT_EQ(a.core.g.WordList.size(), 1u);
    EXPECT_EQ(a.talk.NewsIndex, 2);
}

// Whatever the box let through, a phrase is learnt within its bound, cut
// after its line breaks became "\".
TEST(HeadlessConversation, HoldsATaughtPhraseToItsBound)
{
    const QString face = QStringLiteral("\U0001F600");
    const struct {
        const char* what;
        QString typed;
        QString learnt;
    } cases[] = {
        {"long", QString(3 * kTaughtWordChars, u'a'), QString(kTaughtWordChars, u'a')},
        {"pair across the bound", QString(kTaughtWordChars - 1, u'a') + face, QString(kTaughtWordChars - 1, u'a')},
        {"line breaks", QStringLiteral("a\r\n").repeated(kTaughtWordChars),
         QStringLiteral("a\\").repeated(kTaughtWordChars / 2)},
    };
    // Each case gets a fresh HeadlessTalk, so WordList starts empty.
    for (const auto& c : cases) {
        HeadlessTalk talk;
        Atelier& a = talk.a;
        RunToEnd(talk.h.clock(), cmd_call_Click(a));
        RunToEnd(talk.h.clock(), cmd_Question_Click(a, TeachWord));
        talk.screen.talkBox.text = c.typed;
        // The box is set directly, so the whole typed text reaches the handler and only the cut
        // made when the phrase is learnt applies.
        txt_Talk_Change(a);
        RunToEnd(talk.h.clock(), cmd_TalkOK_Click(a));
        RunToEnd(talk.h.clock(), cmd_Word_Click(a, 0));
        ASSERT_EQ(a.core.g.WordList.size(), 1u) << c.what;
        EXPECT_EQ(a.core.g.WordList[0].text, c.learnt) << c.what;
    }
}

} // namespace
