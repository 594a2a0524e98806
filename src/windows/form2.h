#pragma once

#include "platform/task.h"
#include "side_window.h"

#include <functional>

class Stage;
class QLabel;
class QLineEdit;
class QPushButton;

// "本の調達": the address of a web page becomes books on the shelf.
class Form2 final : public SideWindow {
public:
    explicit Form2(Stage& atelier, QWidget* parent = nullptr);

    QLineEdit* txt_URL;
    QPushButton* btn_OK;
    QPushButton* btn_Close;
    QLabel* lbl_msg;

    // Escape does nothing while a page loads.
    void reject() override;

protected:
    QPushButton* closeButton() const override { return btn_Close; }

private:
    void txt_URL_Change();
    void btn_OK_Click();
    // Once the address is known new: saves the game and loads the page while
    // the window and the game go on; the window's buttons stay off until it
    // has ended.
    Task<void> procure();

    Stage& a_;
    // The procurement under way, if any; dropped with the window, which
    // cancels its request.
    Job procurement_;
};

// Shows the book procurement window modally; `closed` runs once it has closed.
void ShowBookProcurement(Stage& a, std::function<void()> closed);
