#include "book_button.h"

#include "life/atelier.h"
#include "state/persistence.h"
#include "windows/form2.h"

void cmd_supply1_Click(Atelier& a)
{
    SaveGameState(a, 1);
    ShowBookProcurement(a, [&a] {
        if (a.g.Full_flag == 1)
            a.screen().setCommandEnabled(Command::Supply1, false);
    });
}
