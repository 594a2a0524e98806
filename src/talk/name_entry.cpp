#include "name_entry.h"

#include "app/atelier.h"
#include "app/form1.h"
#include "render/balloon.h"
#include "render/closeup.h"
#include "lines.h"
#include "talk_gate.h"

#include <QLineEdit>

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
    SayLine(a, lines::NameHeard, 0);
    SayLine(a, lines::NameRemembered, 0);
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
    // One time in ten each line, else he waits quietly.
    const int k = roundHalfEven(a.Rand() * 9);
    if (k < int(lines::NagForName.size()))
        SayLine(a, lines::NagForName[size_t(k)], 0);
}
