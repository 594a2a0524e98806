/*
 * Builds the status window over a live GameState. It shows counts of food, materials and books and
 * the atelier's title, with two shelf clean-ups and the sound, message-speed and page time-out
 * settings. A scheduler timer refreshes the counts and title every five seconds, leaving the radio
 * buttons as the user set them. The settings reach GameState only through cmd_Close_Click. Work
 * outside the window (redrawing the shelf, resetting, editing detours) goes through
 * StatusWindowHooks, which StatusHooksFor binds to an Atelier.
 */
#include "status_window.h"

#include "life/atelier.h"
#include "form6.h"
#include "kind_pictures.h"
#include "platform/desktop.h"
#include "platform/scheduler.h"
#include "render/bookshelf.h"
#include "shelf_cleanup.h"
#include "state/game_state.h"
#include "state/items.h"
#include "state/persistence.h"
#include "status_rules.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int kRefreshMs = 5000;
constexpr QRgb kTitleColour = 0xFFFF1E73; // RGB(255, 30, 115)
// Indices into lbl_Cnt, after food at 0 and the material slots 1 to 15.
constexpr int kUnread = 16, kOnShelf = 17, kRead = 18;

// One material's count row; the slot indexes both MaterialInfo and lbl_Cnt.
struct MaterialCell {
    int slot;
    int x, y; // the picture's place inside the group box
};

// The material counts: four columns, rows 32 pixels apart.
constexpr MaterialCell kMaterialCells[] = {
    {1, 8, 16},    {2, 8, 48},    {3, 8, 80},    {4, 8, 112},
    {5, 96, 16},   {6, 96, 48},   {7, 96, 80},   {8, 96, 112},
    {9, 96, 144},  {10, 96, 176}, {11, 176, 16}, {12, 176, 48},
    {13, 176, 80}, {14, 176, 112}, {15, 264, 16},
};

QLabel* label(QWidget* parent, const QString& text, QRect place, const QFont& font)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    l->setFont(font);
    return l;
}

// autoDefault is off so that only CLOSE, made the default, answers Enter.
QPushButton* button(QWidget* parent, const QString& text, QRect place, const QString& tip = {})
{
    auto* b = new QPushButton(text, parent);
    b->setGeometry(place);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
}

// A picture with its tooltip, the "x" and the count label beside it.
QLabel* countRow(QWidget* parent, int x, int y, int picture, const QString& tip)
{
    // The count label starts 48 pixels right of the picture and is returned for the caller to keep
    // in lbl_Cnt.
    auto* image = new QLabel(parent);
    image->setGeometry(x, y, 24, 24);
    image->setPixmap(KindPicture(picture));
    image->setToolTip(tip);
    label(parent, QStringLiteral("x"), {x + 32, y, 8, 16}, SideFont(12, true));
    return label(parent, QString(), {x + 48, y, 41, 24}, SideFont(18, true));
}

} // namespace

// Timer1 is created in the initialiser list before any control exists. It is started only at the
// end of the body, after ShowStatus(false) has filled every label its callback writes to.
Form5::Form5(GameState& g, Desktop& desktop, Scheduler& scheduler, StatusWindowHooks hooks, QWidget* parent)
    : SideWindow(QStringLiteral("アトリエの状態"), {345, 459}, parent),
      g_(g),
      desktop_(desktop),
      hooks_(std::move(hooks)),
      Timer1(scheduler.createTimer([this] { ShowStatus(true); }))
{
    label(this, QStringLiteral("称号"), {8, 8, 34, 16}, font());
    lbl_Atelier = label(this, QString(), {48, 0, 289, 25}, SideFont(18, true));
    lbl_Atelier->setStyleSheet(QStringLiteral("color: %1").arg(QColor(kTitleColour).name()));
    buildCounts();
    buildMaterials();
    cmd_Close = button(this, QStringLiteral("CLOSE"), {0, 296, 345, 17});
    cmd_Close->setDefault(true);
    connect(cmd_Close, &QPushButton::clicked, this, [this] { cmd_Close_Click(); });
    auto* Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setGeometry(8, 319, 328, 2);
    buildSettings();

    // The full show also sets the radio buttons from GameState; timer ticks skip that part.
    ShowStatus(false);
    // The box starts with the stored time-out as a whole number of seconds.
    txt_URL_timeout->setText(QString::number(g_.URL_timeout));
    Timer1->setInterval(kRefreshMs);
    Timer1->start();
    cmd_Close->setFocus();
}

Form5::~Form5() = default;

void Form5::buildCounts()
{
    // Food gets an ordinary count row; the book row is built by hand because it carries three
    // counts.
    lbl_Cnt[0] = countRow(this, 8, 48, kFoodPicture, QStringLiteral("食材"));
    auto* book = new QLabel(this);
    book->setGeometry(104, 48, 24, 24);
    book->setPixmap(KindPicture(kBookPicture));
    book->setToolTip(QStringLiteral("本"));
    label(this, QStringLiteral("x"), {136, 48, 8, 16}, SideFont(12, true));
    // The book counts reach to the next "/" and to the window's edge, so all
    // their digits show in the desktop's font.
    lbl_Cnt[kUnread] = label(this, QString(), {152, 48, 47, 24}, SideFont(18, true));
    label(this, QStringLiteral("/"), {200, 51, 8, 16}, SideFont(12, true));
    lbl_Cnt[kOnShelf] = label(this, QString(), {216, 48, 47, 24}, SideFont(18, true));
    label(this, QStringLiteral("/"), {264, 51, 8, 16}, SideFont(12, true));
    lbl_Cnt[kRead] = label(this, QString(), {280, 48, 64, 24}, SideFont(18, true));
    label(this, QStringLiteral("未読"), {160, 35, 30, 12}, SideFont(9, true));
    label(this, QStringLiteral("本棚"), {224, 35, 30, 12}, SideFont(9, true));
    label(this, QStringLiteral("既読"), {293, 35, 30, 12}, SideFont(9, true));
}

void Form5::buildMaterials()
{
    auto* box = new QGroupBox(QStringLiteral("素材"), this);
    box->setGeometry(0, 80, 345, 209);
    box->setFont(SideFont(9, true));
    // Positions are inside the group box, since the rows are its children.
    for (const MaterialCell& cell : kMaterialCells)
        lbl_Cnt[size_t(cell.slot)] = countRow(box, cell.x, cell.y, cell.slot, QString::fromUtf8(MaterialInfo(cell.slot).name));
}

void Form5::buildSettings()
{
    cmd_Clean = button(this, QStringLiteral("既読の本を片付ける"), {0, 328, 161, 17},
                       QStringLiteral("ポルンが読み終った本を本棚から消します"));
    // Both clean-ups share cleanShelf and differ only in the function passed to it.
    connect(cmd_Clean, &QPushButton::clicked, this, [this] { cleanShelf(&CleanReadBooks); });
    label(this, QStringLiteral("本の調達のタイムアウト"), {184, 328, 161, 17}, font());
    cmd_Clean2 = button(this, QStringLiteral("本棚を空にする"), {0, 352, 161, 17},
                        QStringLiteral("既読・未読に関わらず全ての本を本棚から消します"));
    connect(cmd_Clean2, &QPushButton::clicked, this, [this] { cleanShelf(&EmptyShelf); });
    txt_URL_timeout = new QLineEdit(this);
    txt_URL_timeout->setGeometry(280, 344, 33, 18);
    txt_URL_timeout->setAlignment(Qt::AlignRight);
    // Three characters cap the typed value at 999, the same ceiling TimeoutSeconds applies.
    txt_URL_timeout->setMaxLength(3);
    txt_URL_timeout->setToolTip(QStringLiteral("サイトに接続できない場合に調達を諦めるまでの時間"));
    // The window filters the box's events so it can validate the text on focus-out.
    txt_URL_timeout->installEventFilter(this);
    label(this, QStringLiteral("秒"), {320, 347, 17, 17}, font());

    auto* sound = new QGroupBox(QStringLiteral("効果音"), this);
    sound->setGeometry(184, 368, 161, 41);
    // opt_Sound is indexed by Sound_use: 1 is ON, 0 is OFF.
    opt_Sound[1] = new QRadioButton(QStringLiteral("ON"), sound);
    opt_Sound[1]->move(24, 16);
    opt_Sound[0] = new QRadioButton(QStringLiteral("OFF"), sound);
    opt_Sound[0]->move(104, 16);

    Command1 = button(this, QStringLiteral("寄り道を編集する"), {0, 376, 161, 17},
                      QStringLiteral("ポルンの外出時の立ち寄り先(RSS)を登録・編集します"));
    connect(Command1, &QPushButton::clicked, this, [this] { hooks_.editDetours(); });
    cmd_Version = button(this, QStringLiteral("バージョン情報"), {0, 416, 161, 17},
                         QStringLiteral("アトリエのバージョンを表示します"));
    connect(cmd_Version, &QPushButton::clicked, this, [this] {
        desktop_.messageBox(VersionText(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"), Desktop::Buttons::Ok,
                            Desktop::Icon::None);
    });

    auto* speed = new QGroupBox(QStringLiteral("メッセージスピード"), this);
    speed->setGeometry(184, 416, 161, 41);
    const QString speeds[] = {QStringLiteral("速"), QStringLiteral("普"), QStringLiteral("遅")};
    for (int i = 0; i < 3; ++i) {
        // Button i stands for Message_speed i + 1.
        opt_Message[size_t(i)] = new QRadioButton(speeds[i], speed);
        opt_Message[size_t(i)]->move(16 + 48 * i, 16);
    }
    cmd_Init = button(this, QStringLiteral("初期化する"), {0, 440, 161, 17},
                      QStringLiteral("アトリエを初期状態に戻します"));
    connect(cmd_Init, &QPushButton::clicked, this, [this] { hooks_.reset(); });

    // Tab goes down the left column of buttons, then through the settings.
    QWidget* order[] = {cmd_Close, cmd_Clean, cmd_Clean2, Command1, cmd_Version, cmd_Init,
                        txt_URL_timeout, opt_Sound[1], opt_Sound[0], opt_Message[0], opt_Message[1], opt_Message[2]};
    // Consecutive pairs chain the tab order from CLOSE to the slow-speed button.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void Form5::ShowStatus(bool refreshOnly)
{
    // The title on display is passed as current, so it survives any state that no rule matches.
    lbl_Atelier->setText(AtelierTitle(g_, lbl_Atelier->text()));
    lbl_Cnt[0]->setText(ZeroPadded(g_.Food_cnt, 2));
    for (int i = material::kFirstRaw; i <= material::kLast; ++i)
        lbl_Cnt[size_t(i)]->setText(ZeroPadded(g_.Sozai_cnt[size_t(i)], 2));
    showBookCounts();
    // Timer refreshes stop here, so they never undo a radio button the user has changed but not
    // yet saved.
    if (refreshOnly)
        return;
    opt_Sound[g_.Sound_use == 0 ? 0 : 1]->setChecked(true);
    // Out-of-range speeds are clamped: 0 checks 速 and 7 checks 遅.
    opt_Message[size_t(std::clamp(g_.Message_speed, 1, 3) - 1)]->setChecked(true);
}

void Form5::showBookCounts()
{
    // Unread is ShelfCount minus ShelfReadCount: 12 on the shelf with 5 read shows 007.
    lbl_Cnt[kUnread]->setText(ZeroPadded(g_.ShelfCount - g_.ShelfReadCount, 3));
    lbl_Cnt[kOnShelf]->setText(ZeroPadded(g_.ShelfCount, 3));
    lbl_Cnt[kRead]->setText(ZeroPadded(g_.Book_total, 4));
}

void Form5::cleanShelf(bool (*cleanUp)(GameState&, const QString&))
{
    // The hook runs only when the clean-up reports a change; the counts refresh either way.
    if (cleanUp(g_, hooks_.bookFile) && hooks_.shelfChanged)
        hooks_.shelfChanged();
    showBookCounts();
}

bool Form5::eventFilter(QObject* watched, QEvent* event)
{
    // The text is normalised on focus-out, but the base result is returned, so the event still
    // reaches the box.
    if (watched == txt_URL_timeout && event->type() == QEvent::FocusOut)
        txt_URL_timeout->setText(ValidTimeoutText(txt_URL_timeout->text()));
    return SideWindow::eventFilter(watched, event);
}

void Form5::cmd_Close_Click()
{
    // Settings are written to GameState only here. Escape also lands here, because
    // SideWindow::reject clicks the enabled CLOSE.
    g_.Sound_use = opt_Sound[0]->isChecked() ? 0 : 1;
    // If no speed button is checked, Message_speed keeps its value.
    for (int i = 0; i < 3; ++i)
        if (opt_Message[size_t(i)]->isChecked())
            g_.Message_speed = i + 1;
    txt_URL_timeout->setText(ValidTimeoutText(txt_URL_timeout->text()));
    // After validation, "2.5" gives 2 and "3.5" gives 4, while "0.5" is below 1 and becomes 20.
    g_.URL_timeout = TimeoutSeconds(txt_URL_timeout->text());
    Timer1->stop();
    accept();
}

StatusWindowHooks StatusHooksFor(Atelier& a, const std::function<void()>& shelfOpened)
{
    StatusWindowHooks hooks;
    hooks.bookFile = a.core.dataPath(QStringLiteral("book"));
    // The hook holds `a` by reference and copies shelfOpened, which runs after the redraw.
    hooks.shelfChanged = [&a, shelfOpened] {
        Draw_book(a.stage, 0, true);
        // Both clean-ups leave the open book in slot 1 (Book_idx 1), so -1 here stands for
        // -Book_idx.
        if (a.core.g.Book_idx != 0)
            Draw_book(a.stage, -1, true);
        shelfOpened();
    };
    hooks.reset = [&a] { cmd_Init_Click(a.core); };
    hooks.editDetours = [&a] { ShowDetourEditor(a.core); };
    return hooks;
}

void ShowStatusWindow(Atelier& a, QWidget* parent, const std::function<void()>& shelfOpened)
{
    a.core.os.desktop.showModal(
        new Form5(a.core.g, a.core.os.desktop, a.core.os.scheduler, StatusHooksFor(a, shelfOpened), parent));
}
