/*
 * Gives every side window its frame and a single exit. SideWindow routes Escape and closeNow
 * through the subclass's closeButton. EnterPresses filters Enter in a chosen box so that it
 * reaches only one button.
 */
#include "side_window.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

// Takes Enter from the box it watches for its button.
class EnterPresses final : public QObject {
public:
    // Parented to the box, so the filter is deleted along with it.
    EnterPresses(QWidget* box, QPushButton* button) : QObject(box), button_(button) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Other keys return false and reach the box as usual.
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (button_->isEnabled())
            button_->click();
        // Enter is consumed even when the button is disabled, so the dialog's default button never
        // sees it.
        return true;
    }

private:
    QPushButton* button_;
};

} // namespace

SideWindow::SideWindow(const QString& caption, QSize size, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(caption);
    // CustomizeWindowHint with only the title hint leaves no close, minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size);
    setModal(true);
}

void SideWindow::reject()
{
    if (QPushButton* button = closeButton(); button && button->isEnabled())
        button->click();
    else
        QDialog::reject();
}

void SideWindow::closeNow()
{
    // With CLOSE disabled, done finishes the dialog directly, bypassing reject and any override of
    // it, such as one that ignores Escape.
    if (QPushButton* button = closeButton(); button && button->isEnabled())
        button->click();
    else
        done(QDialog::Rejected);
}

void CloseSideWindow(QDialog* window)
{
    if (auto* side = dynamic_cast<SideWindow*>(window))
        side->closeNow();
    else
        window->reject();
}

void PressOnEnter(QWidget* box, QPushButton* button) { new EnterPresses(box, button); }

QFont SideFont(int points, bool bold)
{
    QFont font(QStringLiteral("IPAPGothic"), points);
    font.setBold(bold);
    return font;
}
