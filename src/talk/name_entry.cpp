#include "name_entry.h"

#include "app/atelier.h"
#include "app/form1.h"
#include "render/balloon.h"
#include "render/closeup.h"
#include "line.h"
#include "talk_gate.h"

#include <QLineEdit>

namespace {

const Line kNameRepeated{Eye::Plain, Mouth::Plain, Shut, Blush::Off, u"＠か・・・"};
const Line kNameLearnt{Eye::Keep, Mouth::Smile, Cheerful, Blush::Off, u"しっかり覚えたぜ！\\ヨロシクな ＠！"};
const Line kStillWaiting{Eye::Troubled, Mouth::Plain, Open, Blush::Off, u"なー\\まだぁ？"};
const Line kWontYouSay{Eye::Cross, Mouth::Plain, Open, Blush::Off, u"なんだよ\\名前、教えたくないのかよ？"};

} // namespace

void ShowNamePrompt(Atelier& a)
{
    Form1& f = *a.form;
    f.txt_Name->clear();
    f.cmd_NameOK->setEnabled(false);
    f.txt_Name->show();
    f.cmd_NameOK->show();
    f.cmd_NameOK->setDefault(true);
    f.txt_Name->setFocus();
    a.timers.talk_timer->start();
}

void txt_Name_Change(Atelier& a) { a.form->cmd_NameOK->setEnabled(!a.form->txt_Name->text().isEmpty()); }

void cmd_NameOK_Click(Atelier& a)
{
    Form1& f = *a.form;
    // A line still being typed (a nag) is not talked over.
    if (!TalkInputAccepted(a) || f.txt_Name->isHidden() || f.txt_Name->text().isEmpty())
        return;
    const TalkTurn turn(a);
    GameState& g = a.g;
    g.User_nm = f.txt_Name->text();
    Say(a, kNameRepeated, 0);
    Say(a, kNameLearnt, 0);
    a.settings.save(QStringLiteral("User_nm"), g.User_nm);
    a.settings.flush();
    f.txt_Name->hide();
    f.cmd_NameOK->hide();
    a.timers.talk_timer->stop();
    HideCloseup(a);
    ShowBalloon(a, false);
    f.setCommandButtonsVisible(true);
    f.cmd_Small->setEnabled(true);
    a.timers.act_timer->setEnabled(a.talk.SavedActTimer);
    a.timers.move_timer->setEnabled(a.talk.SavedMoveTimer);
    g.First_flag = 1;
}

void NagForName(Atelier& a)
{
    const int k = roundHalfEven(a.Rand() * 9);
    if (k == 0)
        Say(a, kStillWaiting, 0);
    else if (k == 1)
        Say(a, kWontYouSay, 0);
}
