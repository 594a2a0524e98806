#pragma once

#include "screen.h"

#include <array>

// A screen without a window: it keeps what a window would show, so that a
// run without widgets can be followed and checked.
class HeadlessScreen final : public Screen {
public:
    void repaintRoom(const QRegion& region) override { repainted += region; }
    void setCloseupShown(bool shown) override { closeupShown = shown; }
    void refreshCloseup() override {}
    void setBalloonShown(bool shown) override { balloonShown = shown; }
    void refreshBalloonText() override {}
    void showNamePrompt() override;
    QString namePromptText() const override { return nameText; }
    void hideNamePrompt() override { namePromptShown = false; }
    void setCommandEnabled(Command command, bool enabled) override { commandEnabled[index(command)] = enabled; }
    bool isCommandEnabled(Command command) const override { return commandEnabled[index(command)]; }
    void setCommandButtonsVisible(bool shown) override { commandsVisible = shown; }
    QPoint windowPosition() const override { return position; }
    QSize windowSize() const override { return size; }
    void moveWindow(QPoint topLeft) override { position = topLeft; }
    void setSmallMode(bool on) override { small = on; }
    QPoint roomViewPosition() const override { return roomView; }
    void moveRoomView(QPoint topLeft) override { roomView = topLeft; }
    void openTreasureBox() override { ++treasureBoxOpened; }
    void openDiaryViewer() override { ++diaryViewerOpened; }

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
    bool small = false;
    QPoint roomView;
    int treasureBoxOpened = 0;
    int diaryViewerOpened = 0;

private:
    static size_t index(Command command) { return size_t(command); }
};
