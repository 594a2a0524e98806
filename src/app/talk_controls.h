#pragma once

#include "state/talk_panel.h"

#include <QPushButton>
#include <memory>
#include <vector>

class Atelier;
class QPlainTextEdit;
class QWidget;

// The conversation's controls as widgets of the main window.
using TalkControls = TalkControlSet<QPushButton, QPlainTextEdit>;

// Creates the controls on the room picture `room` (the menu's last two
// buttons and "詳細を見る" on the window itself) and connects them; all but
// the teaching box `txt_Talk`, which the panel below makes when first needed.
TalkControls CreateTalkControls(Atelier& a, QWidget* window, QWidget* room);

// The controls above as the conversation drives them; the teaching box is
// made into `controls` on the room picture when it is first shown.
class TalkPanelOfWidgets {
public:
    TalkPanelOfWidgets(Atelier& a, TalkControls& controls, QWidget* window, QWidget* room);

    TalkPanel panel;

private:
    std::vector<std::unique_ptr<PanelControl>> owned_;
};
