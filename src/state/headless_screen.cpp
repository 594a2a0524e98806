#include "headless_screen.h"

namespace {

template <class Control, size_t N>
void point(std::array<PanelControl*, N>& to, std::array<Control, N>& controls)
{
    for (size_t i = 0; i < N; ++i)
        to[i] = &controls[i];
}

} // namespace

HeadlessScreen::HeadlessScreen()
{
    point(panel_.cmd_Question, questions);
    panel_.txt_Talk = &talkBox;
    panel_.cmd_TalkOK = &talkOK;
    point(panel_.cmd_Word, words);
    point(panel_.cmd_RDF, news);
}

void HeadlessScreen::showNamePrompt()
{
    nameText.clear();
    namePromptShown = true;
}
