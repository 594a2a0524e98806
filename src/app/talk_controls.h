#pragma once

#include "state/talk_panel.h"

#include <QPushButton>
#include <array>
#include <memory>
#include <vector>

class Atelier;
class QPlainTextEdit;
class QWidget;

// The conversation's controls of the main window, all hidden at start: the
// question menu, the teaching box with its emotion buttons and the news
// talk's two buttons.
struct TalkControls {
    // cmd_Question(0..6): "近況を聞く", "上着脱いで！", "三つ編み解いて！",
    // "言葉を教える", "外出中の話を聞く", "話を終わる", "髪形変えて！".
    std::array<QPushButton*, 7> cmd_Question{};
    QPlainTextEdit* txt_Talk = nullptr; // at most 100 characters
    QPushButton* cmd_TalkOK = nullptr;
    // cmd_Word(0..4): "普通に", "楽しく", "悲しく", "怒って", "赤面で".
    std::array<QPushButton*, 5> cmd_Word{};
    // cmd_RDF(0) "次の話を聞く", cmd_RDF(1) "詳細を見る".
    std::array<QPushButton*, 2> cmd_RDF{};
};

// Creates the controls on the room picture `room` (the menu's last two
// buttons and "詳細を見る" on the window itself) and connects them.
TalkControls CreateTalkControls(Atelier& a, QWidget* window, QWidget* room);

// The controls above as the conversation drives them.
class TalkPanelOfWidgets {
public:
    explicit TalkPanelOfWidgets(const TalkControls& controls);

    TalkPanel panel;

private:
    std::vector<std::unique_ptr<PanelControl>> owned_;
};
