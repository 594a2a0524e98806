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

protected:
    // The button that closes the window, doing what closing does.
    virtual QPushButton* closeButton() const = 0;
};

// The windows' font in points, bold or not.
QFont SideFont(int points, bool bold);
