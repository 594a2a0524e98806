/*
 * Opens book procurement, disabling Supply1 when it closes with a full shelf.
 */
#include "book_button.h"

#include "life/atelier.h"
#include "windows/form2.h"

void cmd_supply1_Click(Atelier& a)
{
    ShowBookProcurement(a.stage, [&a] {
        if (a.core.g.Full_flag == 1)
            a.core.screen().setCommandEnabled(Command::Supply1, false);
    });
}
