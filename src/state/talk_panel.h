#pragma once

#include <QString>
#include <array>

// One control of the main window as the conversation drives it: shown or
// hidden, taking input or not. The conversation only sets them; what it
// decides it reads from its own phase.
class PanelControl {
public:
    virtual ~PanelControl() = default;
    virtual void setVisible(bool shown) = 0;
    virtual void setEnabled(bool enabled) = 0;
};

// The teaching box: a control with the text the user typed, which takes the
// keyboard focus.
class PanelTextBox : public PanelControl {
public:
    virtual void clear() = 0;
    virtual QString toPlainText() const = 0;
    virtual void setFocus() = 0;
};

// The conversation's controls, all hidden at start: the question menu, the
// teaching box with its OK and emotion buttons and the news talk's two
// buttons; as widgets of the main window, or as the conversation drives them.
template <class Button, class TextBox>
struct TalkControlSet {
    // cmd_Question(0..6): "近況を聞く", "上着脱いで！", "三つ編み解いて！",
    // "言葉を教える", "外出中の話を聞く", "話を終わる", "髪形変えて！".
    std::array<Button*, 7> cmd_Question{};
    TextBox* txt_Talk = nullptr; // at most 100 characters
    Button* cmd_TalkOK = nullptr;
    // cmd_Word(0..4): "普通に", "楽しく", "悲しく", "怒って", "赤面で".
    std::array<Button*, 5> cmd_Word{};
    // cmd_RDF(0) "次の話を聞く", cmd_RDF(1) "詳細を見る".
    std::array<Button*, 2> cmd_RDF{};
};

// The controls as the conversation drives them: the main window gives its
// own, a HeadlessScreen keeps their state.
using TalkPanel = TalkControlSet<PanelControl, PanelTextBox>;
