/*
 * Backs the screen interface with plain members, so that a run without widgets leaves behind what
 * it showed. Message boxes pile up in `boxes` and are answered only when closeBox is called.
 */
#include "headless_screen.h"

#include <utility>

namespace {

// Fills the panel's pointer array with the address of each control; both arrays must have the same
// length N.
template <class Control, size_t N>
void point(std::array<PanelControl*, N>& to, std::array<Control, N>& controls)
{
    for (size_t i = 0; i < N; ++i)
        to[i] = &controls[i];
}

} // namespace

HeadlessScreen::HeadlessScreen()
{
    // The panel points at this object's own members, which is why copying is deleted.
    point(panel_.cmd_Question, questions);
    panel_.txt_Talk = &talkBox;
    panel_.cmd_TalkOK = &talkOK;
    point(panel_.cmd_Word, words);
    point(panel_.cmd_RDF, news);
}

void HeadlessScreen::showNamePrompt()
{
    // Each prompt starts empty, so an earlier name is not returned again.
    nameText.clear();
    namePromptShown = true;
}

void HeadlessScreen::openTreasureBox(std::function<void()> closed)
{
    ++treasureBoxOpened;
    // The callback runs at once, inside the call that opened the box.
    if (closed)
        closed();
}

void HeadlessScreen::ask(const QString& text, const QString& title, std::function<void(bool yes)> answered)
{
    // A missing callback becomes one that does nothing, so a box that is still open always has a
    // `close` to call.
    boxes.push_back({text, title, true, Notice::Plain, answered ? std::move(answered) : [](bool) {}});
}

void HeadlessScreen::tell(const QString& text, const QString& title, Notice notice, std::function<void()> read)
{
    // The wrapper drops the answer, so notices and questions share one Box shape.
    boxes.push_back({text, title, false, notice, [read = std::move(read)](bool) {
                         if (read)
                             read();
                     }});
}

bool HeadlessScreen::closeBox(bool yes)
{
    // Searches newest first and skips boxes already closed, so nested boxes close from the
    // innermost.
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box)
        if (box->close) {
            // What runs on the answer may show the next box.
            std::exchange(box->close, nullptr)(yes);
            // Returns at once, because the answer may have added a box and so made `box` invalid.
            return true;
        }
    return false;
}
