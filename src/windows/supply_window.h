#pragma once

#include "side_window.h"
#include "supply_rules.h"

#include <array>

class Desktop;
class QLabel;
struct GameState;

// "食材・素材の調達": files dropped anywhere on the window but its CLOSE
// button bring food and raw materials; they reach the stock when CLOSE is
// pressed.
class Form3 final : public SideWindow {
public:
    Form3(GameState& g, QWidget* parent);

    std::array<QLabel*, 5> lbl_Cnt{};
    QPushButton* btn_Close;
    const SupplyGathering& gathering() const { return gathering_; }

protected:
    QPushButton* closeButton() const override { return btn_Close; }
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void showCounts();
    void btn_Close_Click();

    GameState& g_;
    SupplyGathering gathering_;
};

// The main window's "食材・素材の調達".
void ShowSupplyWindow(GameState& g, Desktop& desktop, QWidget* parent);
