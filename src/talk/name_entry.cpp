#include "name_entry.h"

#include "app/atelier.h"
#include "app/form1.h"
#include "render/balloon.h"
#include "render/closeup.h"
#include "say_line.h"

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
    if (a.balloon.MessageBusy || f.txt_Name->text().isEmpty())
        return;
    GameState& g = a.g;
    g.User_nm = f.txt_Name->text();
    SayLine(a, 1, 3, 2, QStringLiteral("＠か・・・"), 0);
    SayLine(a, 1, 1, 3, QStringLiteral("しっかり覚えたぜ！\\ヨロシクな ＠！"), 0);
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
        SayLine(a, 2, 3, 0, QStringLiteral("なー\\まだぁ？"), 0);
    else if (k == 1)
        SayLine(a, 3, 3, 0, QStringLiteral("なんだよ\\名前、教えたくないのかよ？"), 0);
}
