#pragma once

#include "talk_panel.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <functional>

// The six command buttons of the main window.
enum class Command { Supply1, Supply2, Call, Status, End, Small };

// How a message to the user looks: plain, or with the warning sign.
enum class Notice { Plain, Warning };

// Everything the game asks of the main window. The window implements it;
// tests and tools without a window use a HeadlessScreen. The pictures
// themselves (the room, the close-up, the balloon's text) are surfaces in the
// record; the screen only shows them.
class Screen {
public:
    virtual ~Screen() = default;

    // Shows on screen a region of the room picture that changed.
    virtual void repaintRoom(const QRegion& region) = 0;

    // Porun's close-up over the room, and its repaint after drawing into it.
    virtual void setCloseupShown(bool shown) = 0;
    virtual bool isCloseupShown() const = 0;
    virtual void refreshCloseup() = 0;
    // The speech balloon (shape, tail and text) together, and the repaint of
    // its text surface.
    virtual void setBalloonShown(bool shown) = 0;
    virtual void refreshBalloonText() = 0;

    // The name prompt of the first meeting: shown empty with the focus in it,
    // its text (empty while it is hidden), and hidden.
    virtual void showNamePrompt() = 0;
    virtual QString namePromptText() const = 0;
    virtual void hideNamePrompt() = 0;

    virtual void setCommandEnabled(Command command, bool enabled) = 0;
    virtual bool isCommandEnabled(Command command) const = 0;
    // Shows or hides the six command buttons together.
    virtual void setCommandButtonsVisible(bool shown) = 0;

    // The conversation's controls.
    virtual TalkPanel& talkPanel() = 0;
    virtual const TalkPanel& talkPanel() const = 0;

    // The main window on the desktop, in pixels: the place of its frame and
    // its outer size, the frame included once the window system has told it.
    virtual QPoint windowPosition() const = 0;
    virtual QSize windowSize() const = 0;
    virtual void moveWindow(QPoint topLeft) = 0;
    // The area of each screen that the window may take, the primary first.
    virtual QList<QRect> desktopAreas() const = 0;

    // Small mode: the small window, and where the room picture lies in it.
    virtual void setSmallMode(bool small) = 0;
    virtual QPoint roomViewPosition() const = 0;
    virtual void moveRoomView(QPoint topLeft) = 0;

    // The side windows, opened at the game's request; `closed` runs once the
    // treasure box has been closed.
    virtual void openTreasureBox(std::function<void()> closed) = 0;
    virtual void openDiaryViewer() = 0;

    // Message boxes over the window. Neither waits: a Yes/No question calls
    // `answered` with the answer (true for Yes), a message calls `read` once
    // the user has closed it.
    virtual void ask(const QString& text, const QString& title, std::function<void(bool yes)> answered) = 0;
    virtual void tell(const QString& text, const QString& title, Notice notice, std::function<void()> read = {}) = 0;
};
