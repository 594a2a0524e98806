/*
 * Builds the main window and makes it the atelier's Screen. The constructor lays out the room
 * view, the edge strip, the close-up and balloon widgets and six command buttons, and wires each
 * press to its handler; handlers that wait are started as sequences on the core. The Screen
 * overrides turn the game's requests into widget calls: showing the conversation widgets, enabling
 * buttons, moving the window or the room view for small mode, and handing questions and notices to
 * the desktop's message box. A close of the window becomes the program's end, and RoomView paints
 * the room and passes presses on to the room.
 */
#include "form1.h"

#include "life/atelier.h"
#include "balloon_shapes.h"
#include "book_button.h"
#include "life/room_clicks.h"
#include "main_window.h"
#include "platform/picture.h"
#include "render/room_scale.h"
#include "room_edge.h"
#include "side_window_buttons.h"
#include "surface_view.h"
#include "talk/conversation.h"
#include "talk/name_entry.h"
#include "talk/touch.h"
#include "windows/diary_viewer.h"
#include "windows/treasure_box.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Top-left corner of a command button, relative to the window, in normal and in small mode.
struct ButtonPlace {
    QPoint normal;
    QPoint small;
};

constexpr QSize kButtonSize(113, 25);
// Normal mode is one column at x 664 with a button every 32 pixels from y 8; small mode is two
// columns at x 3 and 122, with rows at y 2, 34 and 66.
constexpr ButtonPlace kSupply1{{664, 8}, {3, 2}};
constexpr ButtonPlace kSupply2{{664, 40}, {122, 2}};
constexpr ButtonPlace kCall{{664, 72}, {3, 34}};
constexpr ButtonPlace kStatus{{664, 104}, {122, 34}};
constexpr ButtonPlace kEnd{{664, 136}, {3, 66}};
constexpr ButtonPlace kSmall{{664, 168}, {122, 66}};

// A button of the common size that never takes keyboard focus, so a press leaves focus where it
// was, for example in the name field.
QPushButton* makeButton(QWidget* parent, const QString& caption, bool enabled)
{
    auto* button = new QPushButton(caption, parent);
    button->resize(kButtonSize);
    button->setEnabled(enabled);
    button->setFocusPolicy(Qt::NoFocus);
    button->show(); // also when made on a window already shown
    return button;
}

} // namespace

// The close-up, the balloon, its tail and its text are children of the room view, so their places
// are in room pixels and they move with it when small mode shifts the view.
Form1::Form1(Atelier& atelier, const std::function<void(Atelier&, Form1&)>& beforeControls) : a_(atelier)
{
    setWindowTitle(QStringLiteral("ポルンのアトリエ"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    setFixedSize(kNormalSize);

    atelier.core.setScreen(this);
    if (beforeControls)
        beforeControls(atelier, *this);
    // The room view is 780 wide in a 782-wide window; the edge strip takes the remaining 2 pixels.
    main = new RoomView(atelier, this);
    main->setGeometry(0, 0, 780, 600);
    main->show();
    room_edge = new RoomEdge(atelier.stage.room.main, this);
    room_edge->setGeometry(780, 0, kNormalSize.width() - 780, 600);
    room_edge->show();
    // Siblings made later are stacked above earlier ones, so the balloon's text is drawn over the
    // balloon.
    main_porun = new SurfaceView(atelier.stage.closeup.main_porun, main);
    main_porun->setGeometry(420, 0, 360, 600);
    shp_msg = new BalloonShape(main);
    shp_msg->setGeometry(16, 48, 393, 185);
    huki = new BalloonTail(picture::load(atelier.core.assetPath(QStringLiteral("huki"))), main);
    huki->setGeometry(352, 232, 32, 32);
    pic_msg = new SurfaceView(atelier.stage.balloon.pic_msg, main);
    pic_msg->setGeometry(24, 64, 377, 153);
    for (QWidget* control : std::initializer_list<QWidget*>{main_porun, shp_msg, huki, pic_msg})
        control->hide();
    // A press on the close-up starts its handler as a sequence on the core, so that handler may
    // wait.
    main_porun->onPress = [this](QPoint at) { a_.core.sequences.start(main_porun_MouseDown(a_, at.x(), at.y())); };
    conversation = CreateTalkControls(atelier, this, main);
    talkPanel_ = std::make_unique<TalkPanelOfWidgets>(atelier, conversation, this, main);
    cmd_supply1 = makeButton(this, QStringLiteral("本の調達"), true);
    cmd_supply2 = makeButton(this, QStringLiteral("食材・素材の調達"), true);
    // Calling Porun, ending and small mode start disabled until the start-up enables them.
    cmd_call = makeButton(this, QStringLiteral("ポルンを呼ぶ"), false);
    cmd_Status = makeButton(this, QStringLiteral("アトリエの状態"), true);
    cmd_End = makeButton(this, QStringLiteral("終了"), false);
    cmd_Small = makeButton(this, QStringLiteral("縮小化"), false);
    placeButtons(false);

    // Handlers that may wait, the call here and the name's OK below, go through sequences.start;
    // the others run directly.
    connect(cmd_supply1, &QPushButton::clicked, this, [this] { cmd_supply1_Click(a_); });
    connect(cmd_call, &QPushButton::clicked, this, [this] { a_.core.sequences.start(cmd_call_Click(a_)); });
    connect(cmd_End, &QPushButton::clicked, this, [this] { cmd_End_Click(a_); });
    connect(cmd_Small, &QPushButton::clicked, this, [this] { cmd_Small_Click(a_.core); });
    connect(cmd_supply2, &QPushButton::clicked, this, [this] { cmd_supply2_Click(a_, this); });
    connect(cmd_Status, &QPushButton::clicked, this, [this] { cmd_Status_Click(a_, this); });
}

Form1::~Form1() { a_.core.setScreen(nullptr); }

void Form1::placeButtons(bool small)
{
    // Each button is raised as it is moved so it stays above the room view, which is also a child
    // of the window and is shifted under the buttons in small mode.
    const std::pair<QPushButton*, ButtonPlace> places[] = {
        {cmd_supply1, kSupply1}, {cmd_supply2, kSupply2}, {cmd_call, kCall},
        {cmd_Status, kStatus},   {cmd_End, kEnd},         {cmd_Small, kSmall},
    };
    for (const auto& [button, place] : places) {
        button->move(small ? place.small : place.normal);
        button->raise();
    }
}

void Form1::setCommandButtonsVisible(bool shown)
{
    for (QPushButton* button : {cmd_supply1, cmd_supply2, cmd_call, cmd_Status, cmd_End, cmd_Small})
        button->setVisible(shown);
}

TalkPanel& Form1::talkPanel() { return talkPanel_->panel; }

const TalkPanel& Form1::talkPanel() const { return talkPanel_->panel; }

// Small falls out of the switch so that every path, a value outside the enum included, returns a
// button.
QPushButton* Form1::button(Command command) const
{
    switch (command) {
    case Command::Supply1: return cmd_supply1;
    case Command::Supply2: return cmd_supply2;
    case Command::Call: return cmd_call;
    case Command::Status: return cmd_Status;
    case Command::End: return cmd_End;
    case Command::Small: break;
    }
    return cmd_Small;
}

// The region is in room pixels; the edge strip repaints only when the region touches the room's
// last column.
void Form1::repaintRoom(const QRegion& region)
{
    main->update(region);
    room_edge->follow(region);
}

void Form1::setCloseupShown(bool shown) { main_porun->setVisible(shown); }

void Form1::refreshCloseup() { main_porun->update(); }

void Form1::setBalloonShown(bool shown)
{
    shp_msg->setVisible(shown);
    huki->setVisible(shown);
    pic_msg->setVisible(shown);
}

void Form1::refreshBalloonText() { pic_msg->update(); }

// OK is enabled only while the field holds text, and Return submits only while OK is enabled, so
// an empty name is never submitted.
void Form1::makeNamePrompt()
{
    txt_Name = new QLineEdit(main);
    txt_Name->setGeometry(80, 296, 169, 25);
    txt_Name->setMaxLength(10);
    txt_Name->setFont(QFont(QStringLiteral("IPAPGothic"), 12));
    // The button is made at the common size and then given its own place and size.
    cmd_NameOK = makeButton(main, QStringLiteral("OK"), false);
    cmd_NameOK->setGeometry(256, 296, 57, 25);
    connect(txt_Name, &QLineEdit::textChanged, this,
            [this](const QString& text) { cmd_NameOK->setEnabled(!text.isEmpty()); });
    connect(txt_Name, &QLineEdit::returnPressed, this, [this] {
        if (cmd_NameOK->isEnabled())
            a_.core.sequences.start(cmd_NameOK_Click(a_));
    });
    connect(cmd_NameOK, &QPushButton::clicked, this, [this] { a_.core.sequences.start(cmd_NameOK_Click(a_)); });
}

// OK is disabled explicitly, since clearing an already empty field changes nothing and so may not
// run the textChanged handler; OK becomes the default button, and focus goes to the field.
void Form1::showNamePrompt()
{
    if (!txt_Name)
        makeNamePrompt();
    txt_Name->clear();
    cmd_NameOK->setEnabled(false);
    txt_Name->show();
    cmd_NameOK->show();
    cmd_NameOK->setDefault(true);
    txt_Name->setFocus();
}

// Empty while the prompt was never made or is hidden.
QString Form1::namePromptText() const
{
    return isNamePromptShown() ? txt_Name->text() : QString();
}

// There is nothing to hide when the prompt was never made.
void Form1::hideNamePrompt()
{
    if (!txt_Name)
        return;
    txt_Name->hide();
    cmd_NameOK->hide();
}

void Form1::setCommandEnabled(Command command, bool enabled) { button(command)->setEnabled(enabled); }

bool Form1::isCommandEnabled(Command command) const { return button(command)->isEnabled(); }

QPoint Form1::windowPosition() const { return pos(); }

// The frame's size, title bar and borders included, unlike the fixed client size.
QSize Form1::windowSize() const { return frameGeometry().size(); }

void Form1::moveWindow(QPoint topLeft) { move(topLeft); }

QList<QRect> Form1::desktopAreas() const { return a_.core.os.desktop.availableAreas(); }

// The caption tells what the next press does; the call button is hidden in small mode, and the
// client size changes before the buttons move to their new places.
void Form1::setSmallMode(bool small)
{
    cmd_Small->setText(small ? QStringLiteral("元に戻す") : QStringLiteral("縮小化"));
    cmd_call->setVisible(!small);
    setFixedSize(small ? kSmallSize : kNormalSize);
    placeButtons(small);
}

QPoint Form1::roomViewPosition() const { return main->pos(); }

void Form1::moveRoomView(QPoint topLeft) { main->move(topLeft); }

void Form1::openTreasureBox(std::function<void()> closed) { ShowTreasureBox(a_.core, this, std::move(closed)); }

void Form1::openDiaryViewer() { ShowDiaryViewer(a_, this); }

// The callback gets true only for Yes; an empty callback is allowed, and the box is still shown.
void Form1::ask(const QString& text, const QString& title, std::function<void(bool yes)> answered)
{
    a_.core.os.desktop.messageBox(text, title, Desktop::Buttons::YesNo, Desktop::Icon::Question,
                             [answered = std::move(answered)](Desktop::Answer answer) {
                                 if (answered)
                                     answered(answer == Desktop::Answer::Yes);
                             });
}

// Only a warning gets an icon; `read`, if set, runs after the box is closed.
void Form1::tell(const QString& text, const QString& title, Notice notice, std::function<void()> read)
{
    a_.core.os.desktop.messageBox(text, title, Desktop::Buttons::Ok,
                             notice == Notice::Warning ? Desktop::Icon::Warning : Desktop::Icon::None,
                             [read = std::move(read)](Desktop::Answer) {
                                 if (read)
                                     read();
                             });
}

void Form1::closeEvent(QCloseEvent* event)
{
    // The title bar's close and the window manager's close request end the
    // program as "終了" does: the whole save first, then the end; while the
    // atelier is still being loaded, without a save.
    event->ignore();
    // startUpOver is set only at the end of the start-up, so an early close skips the save of a
    // state not yet loaded.
    if (a_.core.startUpOver)
        cmd_End_Click(a_);
    else
        a_.core.endProgram();
}

RoomView::RoomView(Atelier& atelier, QWidget* parent) : QWidget(parent), a_(atelier)
{
    // The view paints its whole area, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RoomView::mousePressEvent(QMouseEvent* event)
{
    // PixelUnder gives the room pixel under the press, and the room's press handler is started as
    // a sequence with it.
    const QPoint at = PixelUnder(*this, *event);
    a_.core.sequences.start(main_MouseDown(a_, at.x(), at.y()));
}

void RoomView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Only the exposed rectangle of the room picture is drawn.
    DrawRoomPixels(painter, event->rect(), a_.stage.room.main);
}
