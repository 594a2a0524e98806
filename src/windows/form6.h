#pragma once

#include "platform/task.h"
#include "side_window.h"
#include <array>

class AtelierCore;
class QLabel;
class QLineEdit;
class QPushButton;

// "寄り道": the addresses of the three detours, and a test of an address.
class Form6 final : public SideWindow {
public:
    explicit Form6(AtelierCore& atelier, QWidget* parent = nullptr);

    // Every way of closing stores the addresses: CLOSE, Escape, and the
    // desktop's close request even while a test holds the window disabled.
    void done(int result) override;

    std::array<QLineEdit*, 3> txt_Rdf;
    QLineEdit* Text2;
    QPushButton* Command1;
    QPushButton* cmd_Close;

protected:
    QPushButton* closeButton() const override { return cmd_Close; }

private:
    void Text2_Change();
    void Command1_Click();
    // Fetches the address typed for a test while the game goes on, and tells
    // what it found.
    Task<void> testAddress();
    void cmd_Close_Click();

    AtelierCore& a_;
    // The test under way, if any; dropped with the window, which cancels its
    // request.
    Job test_;
};

// Shows the detour editor modally; its CLOSE stores the addresses.
void ShowDetourEditor(AtelierCore& a);
