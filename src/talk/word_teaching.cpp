#include "word_teaching.h"

#include "app/atelier.h"
#include "app/form1.h"
#include "conversation.h"
#include "lines.h"
#include "state/mood.h"
#include "talk_gate.h"

#include <QPlainTextEdit>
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

TalkControls& controls(Atelier& a) { return a.form->conversation; }

void showMenuAfterTeaching(Atelier& a, bool back)
{
    TalkControls& c = controls(a);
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
    TalkControls& c = controls(a);
    c.txt_Talk->clear();
    c.txt_Talk->show();
    c.cmd_TalkOK->setEnabled(false);
    c.cmd_TalkOK->show();
    c.txt_Talk->setFocus();
}

void txt_Talk_Change(Atelier& a)
{
    TalkControls& c = controls(a);
    c.cmd_TalkOK->setEnabled(!c.txt_Talk->toPlainText().isEmpty());
}

void cmd_TalkOK_Click(Atelier& a)
{
    TalkControls& c = controls(a);
    if (c.txt_Talk->isHidden() || c.txt_Talk->toPlainText().isEmpty() || !TalkInputAccepted(a))
        return;
    const TalkTurn turn(a);
    c.txt_Talk->hide();
    c.cmd_TalkOK->hide();
    SayLine(a, kHowIsItSaid, 0);
    for (QPushButton* b : c.cmd_Word)
        b->show();
}

void cmd_Word_Click(Atelier& a, int index)
{
    TalkControls& c = controls(a);
    if (c.cmd_Word[0]->isHidden() || !TalkInputAccepted(a))
        return;
    const TalkTurn turn(a);
    for (QPushButton* b : c.cmd_Word)
        b->hide();
    QString text = c.txt_Talk->toPlainText();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\")).replace(u'\n', u'\\');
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
