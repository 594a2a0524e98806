#pragma once

#include <QDialog>

class Atelier;
class QLabel;
class QLineEdit;
class QPushButton;

// "本の調達": the address of a web page becomes books on the shelf.
class Form2 final : public QDialog {
public:
    explicit Form2(Atelier& atelier, QWidget* parent = nullptr);

    QLineEdit* txt_URL;
    QPushButton* btn_OK;
    QPushButton* btn_Close;
    QLabel* lbl_msg;

    // Without a close box the window closes only by its CLOSE button.
    void reject() override {}

private:
    void txt_URL_Change();
    void btn_OK_Click();

    Atelier& a_;
};

// Shows the book procurement window modally.
void ShowBookProcurement(Atelier& a);
