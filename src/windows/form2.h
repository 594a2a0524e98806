#pragma once

#include "side_window.h"

#include <functional>

class Atelier;
class QLabel;
class QLineEdit;
class QPushButton;

// "本の調達": the address of a web page becomes books on the shelf.
class Form2 final : public SideWindow {
public:
    explicit Form2(Atelier& atelier, QWidget* parent = nullptr);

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

    Atelier& a_;
};

// Shows the book procurement window modally; `closed` runs once it has closed.
void ShowBookProcurement(Atelier& a, std::function<void()> closed);
