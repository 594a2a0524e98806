#pragma once

#include "screen.h"
#include "talk_panel.h"

#include <array>
#include <vector>

// A control without a widget: it keeps whether it shows and takes input.
template <class Control>
class HeadlessToggle : public Control {
public:
    void setVisible(bool shown) override { shown_ = shown; }
    bool isHidden() const override { return !shown_; }
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    bool isEnabled() const override { return enabled_; }

private:
    bool shown_ = false;
    bool enabled_ = true;
};

using HeadlessControl = HeadlessToggle<PanelControl>;

// The teaching box without a widget: `text` stands for what the user typed.
class HeadlessTextBox final : public HeadlessToggle<PanelTextBox> {
public:
    void clear() override { text.clear(); }
    QString toPlainText() const override { return text; }
    void setFocus() override { focused = true; }

    QString text;
    bool focused = false;
};

// A screen without a window: it keeps what a window would show, so that a
// run without widgets can be followed and checked. Its message boxes stay
// open until closed with closeBox().
class HeadlessScreen final : public Screen {
public:
    HeadlessScreen();
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

    void repaintRoom(const QRegion& region) override { repainted += region; }
    void setCloseupShown(bool shown) override { closeupShown = shown; }
    bool isCloseupShown() const override { return closeupShown; }
    void refreshCloseup() override {}
    void setBalloonShown(bool shown) override { balloonShown = shown; }
    void refreshBalloonText() override {}
    void showNamePrompt() override;
    QString namePromptText() const override { return namePromptShown ? nameText : QString(); }
    void hideNamePrompt() override { namePromptShown = false; }
    void setCommandEnabled(Command command, bool enabled) override { commandEnabled[index(command)] = enabled; }
    bool isCommandEnabled(Command command) const override { return commandEnabled[index(command)]; }
    void setCommandButtonsVisible(bool shown) override { commandsVisible = shown; }
    TalkPanel& talkPanel() override { return panel_; }
    const TalkPanel& talkPanel() const override { return panel_; }
    QPoint windowPosition() const override { return position; }
    QSize windowSize() const override { return size; }
    void moveWindow(QPoint topLeft) override { position = topLeft; }
    QList<QRect> desktopAreas() const override { return areas; }
    void setSmallMode(bool on) override { small = on; }
    QPoint roomViewPosition() const override { return roomView; }
    void moveRoomView(QPoint topLeft) override { roomView = topLeft; }
    // Nobody is there to look into the treasure box: it closes at once.
    void openTreasureBox(std::function<void()> closed) override;
    void openDiaryViewer() override { ++diaryViewerOpened; }
    void ask(const QString& text, const QString& title, std::function<void(bool yes)> answered) override;
    void tell(const QString& text, const QString& title, Notice notice, std::function<void()> read = {}) override;

    // Closes the newest message box still open, answering Yes (or OK) when
    // `yes`; false when none is open.
    bool closeBox(bool yes = true);

    // A message box as it was shown; `close` is empty once it was closed.
    struct Box {
        QString text;
        QString title;
        bool question = false;
        Notice notice = Notice::Plain;
        std::function<void(bool yes)> close;
    };

    QRegion repainted;
    bool closeupShown = false;
    bool balloonShown = false;
    bool namePromptShown = false;
    QString nameText;
    // As the window starts: only the two supply buttons and the status are enabled.
    std::array<bool, 6> commandEnabled{true, true, false, true, false, false};
    bool commandsVisible = true;
    QPoint position;
    QSize size{782, 600};
    QList<QRect> areas{QRect(0, 0, 1280, 1024)};
    bool small = false;
    QPoint roomView;
    int treasureBoxOpened = 0;
    int diaryViewerOpened = 0;
    // Every message box shown, oldest first.
    std::vector<Box> boxes;

    std::array<HeadlessControl, 7> questions;
    HeadlessTextBox talkBox;
    HeadlessControl talkOK;
    std::array<HeadlessControl, 5> words;
    std::array<HeadlessControl, 2> news;

private:
    static size_t index(Command command) { return size_t(command); }

    TalkPanel panel_;
};
