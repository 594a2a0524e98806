#pragma once

#include "platform/task.h"
#include "state/screen.h"
#include "talk_controls.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>

class Atelier;
class BalloonShape;
class BalloonTail;
class RoomEdge;
class RoomView;
class SurfaceView;

// The main window "ポルンのアトリエ": the room picture and the column of
// command buttons over its right edge. Closing it from its title bar ends
// the program as "終了" does, with the whole save (where the desktop has a
// tray, the tray hides it instead). It is the atelier's screen while it
// lives.
class Form1 final : public QWidget, public Screen {
public:
    // The bare window becomes the atelier's screen; `beforeControls` runs on
    // it then (the game shows it there, so that it is up at once), and the
    // room picture, the strip beside it and the controls follow.
    explicit Form1(Atelier& atelier, const std::function<void(Atelier&, Form1&)>& beforeControls = {});
    ~Form1() override;

    // Client size in normal and in small mode.
    static constexpr QSize kNormalSize{782, 600};
    static constexpr QSize kSmallSize{242, 342};

    RoomView* main;           // the room picture `main`, 780 x 600 at (0, 0)
    RoomEdge* room_edge;      // the 2-pixel strip right of the room
    QPushButton* cmd_supply1; // "本の調達"
    QPushButton* cmd_supply2; // "食材・素材の調達"
    QPushButton* cmd_call;    // "ポルンを呼ぶ"
    QPushButton* cmd_Status;  // "アトリエの状態"
    QPushButton* cmd_End;     // "終了"
    QPushButton* cmd_Small;   // "縮小化" / "元に戻す"

    // Conversation controls on the room picture, hidden at start.
    SurfaceView* main_porun;  // the close-up, 360 x 600 at (420, 0)
    BalloonShape* shp_msg;    // the balloon, 393 x 185 at (16, 48)
    BalloonTail* huki;        // its tail, 32 x 32 at (352, 232)
    SurfaceView* pic_msg;     // the balloon's text, 377 x 153 at (24, 64)

    // The name prompt of the first meeting, on the room picture; made when
    // first shown, since most starts never need it.
    QLineEdit* txt_Name = nullptr;     // at most 10 characters, 169 x 25 at (80, 296)
    QPushButton* cmd_NameOK = nullptr; // "OK", 57 x 25 at (256, 296)
    bool isNamePromptShown() const { return txt_Name && !txt_Name->isHidden(); }

    // The question menu, the teaching box and the news talk's buttons.
    TalkControls conversation;

    // Places the buttons for normal or small mode.
    void placeButtons(bool small);

    void repaintRoom(const QRegion& region) override;
    void setCloseupShown(bool shown) override;
    void refreshCloseup() override;
    void setBalloonShown(bool shown) override;
    void refreshBalloonText() override;
    void showNamePrompt() override;
    QString namePromptText() const override;
    void hideNamePrompt() override;
    void setCommandEnabled(Command command, bool enabled) override;
    bool isCommandEnabled(Command command) const override;
    void setCommandButtonsVisible(bool shown) override;
    TalkPanel& talkPanel() override;
    const TalkPanel& talkPanel() const override;
    QPoint windowPosition() const override;
    QSize windowSize() const override;
    void moveWindow(QPoint topLeft) override;
    QList<QRect> desktopAreas() const override;
    void setSmallMode(bool small) override;
    QPoint roomViewPosition() const override;
    void moveRoomView(QPoint topLeft) override;
    void openTreasureBox(std::function<void()> closed) override;
    void openDiaryViewer() override;
    void ask(const QString& text, const QString& title, std::function<void(bool yes)> answered) override;
    void tell(const QString& text, const QString& title, Notice notice, std::function<void()> read = {}) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* button(Command command) const;
    void makeNamePrompt();

    Atelier& a_;
    std::unique_ptr<TalkPanelOfWidgets> talkPanel_;
};

// The widget that shows the room picture `main` of the atelier.
class RoomView final : public QWidget {
public:
    RoomView(Atelier& atelier, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Atelier& a_;
};
