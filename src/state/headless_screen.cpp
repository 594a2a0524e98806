#include "headless_screen.h"

void HeadlessScreen::showNamePrompt()
{
    nameText.clear();
    namePromptShown = true;
}
