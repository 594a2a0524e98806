#include "side_window_buttons.h"

#include "life/atelier.h"
#include "windows/status_window.h"
#include "windows/supply_window.h"

void cmd_supply2_Click(Atelier& a, QWidget* window) { ShowSupplyWindow(a.core.g, a.core.os.desktop, window); }

void cmd_Status_Click(Atelier& a, QWidget* window)
{
    // A clean-up makes room on the shelf, so books can be procured again.
    ShowStatusWindow(a, window, [&a] { a.core.screen().setCommandEnabled(Command::Supply1, true); });
}
