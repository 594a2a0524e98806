#include "side_window_buttons.h"

#include "atelier.h"
#include "form1.h"
#include "windows/status_window.h"
#include "windows/supply_window.h"

void cmd_supply2_Click(Atelier& a) { ShowSupplyWindow(a.g, a.os.desktop, a.form.get()); }

void cmd_Status_Click(Atelier& a)
{
    // A clean-up makes room on the shelf, so books can be procured again.
    ShowStatusWindow(a, [&a] { a.form->cmd_supply1->setEnabled(true); });
}
