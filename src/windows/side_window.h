#pragma once

#include <QDialog>
#include <QFont>

class QPushButton;

// A side window: a fixed-size modal dialog with a Japanese caption and no
// minimise, maximise or close box, made on the heap and handed to the
// desktop (Desktop::showModal), which deletes it once it has finished.
// Its CLOSE button is the one way out: Escape and a close request from the
// desktop press it.
class SideWindow : public QDialog {
public:
    SideWindow(const QString& caption, QSize size, QWidget* parent);

    // Escape and the desktop's close request.
    void reject() override;
    // Closes the window as its CLOSE does; while CLOSE is held off (a page
    // or a feed loading), the window finishes at once and what runs in it is
    // dropped with it.
    void closeNow();

protected:
    // The button that closes the window, doing what closing does.
    virtual QPushButton* closeButton() const = 0;
};

// Closes a side window as its CLOSE does, or a message box as Escape would.
void CloseSideWindow(QDialog* window);

// Enter in `box` presses `button` (when it is enabled) and nothing else: not
// the window's default button.
void PressOnEnter(QWidget* box, QPushButton* button);

// The windows' font in points, bold or not.
QFont SideFont(int points, bool bold);
