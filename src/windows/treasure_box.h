#pragma once

#include "side_window.h"

#include <QPixmap>
#include <QString>
#include <array>
#include <functional>

class AtelierCore;
class Desktop;
class QScrollBar;

// The icon grid of the treasure window: it keeps what was drawn on it.
class TreasureGrid final : public QWidget {
public:
    TreasureGrid(QWidget* parent, std::function<void(int x, int y)> mouseDown);
    QPixmap surface;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<void(int, int)> mouseDown_;
};

// "ポルンの宝箱": the icons of the treasures still on the drive, 100 a page;
// a click on one opens its folder in the file manager.
class Form4 final : public SideWindow {
public:
    Form4(QString treasureFile, Desktop& desktop, QWidget* parent);

    TreasureGrid* pic_Ico;
    QScrollBar* VScroll1;
    QPushButton* cmd_Close;
    int TreasurePage = 1;
    std::array<QString, 100> TreasureSlots;

    void pic_Ico_MouseDown(int x, int y);

protected:
    QPushButton* closeButton() const override { return cmd_Close; }

private:
    void ShowTreasures();

    const QString treasureFile_;
    Desktop& desktop_;
};

// The treasure window, shown modally; `closed` runs once it has closed.
void ShowTreasureBox(AtelierCore& a, QWidget* parent, std::function<void()> closed);
