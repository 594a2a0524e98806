#include "book_button.h"

#include "atelier.h"
#include "form1.h"
#include "state/persistence.h"
#include "windows/form2.h"

#include <QPushButton>

void cmd_supply1_Click(Atelier& a)
{
    SaveGameState(a, 1);
    ShowBookProcurement(a);
    if (a.g.Full_flag == 1)
        a.form->cmd_supply1->setEnabled(false);
}
