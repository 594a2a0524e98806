#include "word_teaching.h"

#include "life/atelier.h"
#include "state/talk_panel.h"
#include "conversation.h"
#include "lines.h"
#include "state/mood.h"
#include "state/outside_text.h"
#include "talk_gate.h"

#include <algorithm>

namespace {

const Line kWhatWillYouTeach{Eye::Plain, Mouth::Smile, Open, Blush::Off, u"何を教えてくれるんだ？"};
const Line kHowIsItSaid{Eye::Plain, Mouth::Plain, Open, Blush::Off, u"それってどんな風に言う言葉？"};
const Line kLearnt{Eye::Plain, Mouth::Smile, Cheerful, Blush::Off, u"覚えたぜ！"};

constexpr int kTeachingButtonsKept[] = {AskNews, AskCoat, AskBraid, AskHairstyle};
constexpr int kTeachingButtonsHidden[] = {TeachWord, AskOuting, EndTalk};

const Line kEmotionFaces[] = {
    {Eye::Plain, Mouth::Plain, Open, Blush::Off},  {Eye::Plain, Mouth::Smile, Open, Blush::Off},
    {Eye::Troubled, Mouth::Plain, Open, Blush::Off}, {Eye::Cross, Mouth::Plain, Open, Blush::Off},
    {Eye::Plain, Mouth::Plain, Open, Blush::Stays},
};

TalkPanel& controls(Atelier& a) { return a.screen().talkPanel(); }

void showMenuAfterTeaching(Atelier& a, bool back)
{
    TalkPanel& c = controls(a);
    for (int i : kTeachingButtonsKept)
        c.cmd_Question[size_t(i)]->setEnabled(back);
    for (int i : kTeachingButtonsHidden)
        c.cmd_Question[size_t(i)]->setVisible(back);
}

} // namespace

void StartTeaching(Atelier& a)
{
    a.timers.talk_timer->stop();
    showMenuAfterTeaching(a, false);
    SayLine(a, kWhatWillYouTeach, 0);
    TalkPanel& c = controls(a);
    c.txt_Talk->clear();
    c.txt_Talk->show();
    c.cmd_TalkOK->setEnabled(false);
    c.cmd_TalkOK->show();
    c.txt_Talk->setFocus();
}

void txt_Talk_Change(Atelier& a)
{
    TalkPanel& c = controls(a);
    c.cmd_TalkOK->setEnabled(!c.txt_Talk->toPlainText().isEmpty());
}

void cmd_TalkOK_Click(Atelier& a)
{
    TalkPanel& c = controls(a);
    if (c.txt_Talk->isHidden() || c.txt_Talk->toPlainText().isEmpty() || !TalkInputAccepted(a))
        return;
    const TalkTurn turn(a);
    c.txt_Talk->hide();
    c.cmd_TalkOK->hide();
    SayLine(a, kHowIsItSaid, 0);
    for (PanelControl* b : c.cmd_Word)
        b->show();
}

void cmd_Word_Click(Atelier& a, int index)
{
    TalkPanel& c = controls(a);
    if (c.cmd_Word[0]->isHidden() || !TalkInputAccepted(a))
        return;
    const TalkTurn turn(a);
    for (PanelControl* b : c.cmd_Word)
        b->hide();
    QString text = c.txt_Talk->toPlainText();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\")).replace(u'\n', u'\\');
    text = CutToLength(text, kTaughtWordChars);
    GameState& g = a.g;
    g.WordList.push_back({index, text});
    SayLine(a, kLearnt, 0);
    RaiseMood(g);
    ++g.Porun_love;
    showMenuAfterTeaching(a, true);
    Menu_enable(a, true);
    a.timers.talk_timer->start();
}

Line EmotionFace(int emotion) { return kEmotionFaces[std::clamp(emotion, 0, 4)]; }
