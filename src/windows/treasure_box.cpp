/*
 * Builds the treasure window: a grid widget that paints a kept pixmap, a vertical scroll bar that
 * picks the page, and a CLOSE button that accepts the dialog. The scroll bar's range comes from
 * how many listed treasures are still present when the window opens, and each page change sets
 * TreasurePage and redraws. ShowTreasures reads the list afresh, draws the page's file icons onto
 * a new pixmap and records each cell's path in TreasureSlots, which a click on the grid then uses
 * to open that file's folder.
 */
#include "treasure_box.h"

#include "platform/desktop.h"
#include "platform/file_icon.h"
#include "platform/text_file.h"
#include "render/room_scale.h"
#include "state/atelier_core.h"
#include "treasure_pages.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

TreasureGrid::TreasureGrid(QWidget* parent, std::function<void(int, int)> mouseDown)
    : QWidget(parent), mouseDown_(std::move(mouseDown))
{
    setFocusPolicy(Qt::NoFocus);
}

void TreasureGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The grid only copies the pixmap ShowTreasures last built; it draws nothing of its own.
    p.drawPixmap(0, 0, surface);
}

void TreasureGrid::mousePressEvent(QMouseEvent* event)
{
    // PixelUnder gives the point under the press, which goes to the window's callback.
    const QPoint at = PixelUnder(*this, *event);
    mouseDown_(at.x(), at.y());
}

Form4::Form4(QString treasureFile, Desktop& desktop, QWidget* parent)
    : SideWindow(QStringLiteral("ポルンの宝箱"), {370, 371}, parent),
      treasureFile_(std::move(treasureFile)),
      desktop_(desktop)
{
    pic_Ico = new TreasureGrid(this, [this](int x, int y) { pic_Ico_MouseDown(x, y); });
    pic_Ico->setGeometry(0, 0, 353, 345);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setGeometry(352, 0, 17, 345);
    VScroll1->setFocusPolicy(Qt::StrongFocus); // pages turn with the arrow keys too
    cmd_Close = new QPushButton(QStringLiteral("CLOSE"), this);
    cmd_Close->setGeometry(0, 352, 369, 17);
    cmd_Close->setDefault(true);
    connect(cmd_Close, &QPushButton::clicked, this, &QDialog::accept);

    // The page count is fixed here: treasures added or removed later do not change the scroll
    // range, though each page is read afresh.
    const int existing = int(ExistingTreasures(textfile::readLines(treasureFile_), desktop_.homeFolder()).size());
    VScroll1->setRange(1, TreasurePages(existing));
    // A page step of 1 makes a click in the trough turn exactly one page.
    VScroll1->setPageStep(1);
    VScroll1->setValue(1);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        TreasurePage = value;
        ShowTreasures();
    });
    // The value was set before the signal was connected, so the first page is drawn here directly.
    ShowTreasures();
    cmd_Close->setFocus();
}

void Form4::ShowTreasures()
{
    QPixmap surface(pic_Ico->size());
    surface.fill(palette().color(QPalette::Window));
    // All slots are cleared first, so cells past the last icon of a short page hold an empty path
    // and clicks there do nothing.
    TreasureSlots.fill(QString());
    // The files are read afresh: a treasure deleted since the window opened
    // is no longer shown or counted.
    const QStringList page =
        TreasuresOnPage(ExistingTreasures(textfile::readLines(treasureFile_), desktop_.homeFolder()), TreasurePage);
    QPainter p(&surface);
    for (int i = 0; i < int(page.size()); ++i) {
        // For example item 23 lands in column 3, row 2, drawn at (2 + 34·3, 2 + 34·2) = (104, 70).
        const int c = i % kTreasureColumns, r = i / kTreasureColumns;
        p.drawPixmap(kTreasureInset + kTreasureCell * c, kTreasureInset + kTreasureCell * r, fileIcon(page[i]));
        TreasureSlots[size_t(i)] = page[i];
    }
    p.end();
    pic_Ico->surface = surface;
    pic_Ico->update();
}

void Form4::pic_Ico_MouseDown(int x, int y)
{
    const int slot = TreasureCellAt(x, y);
    if (slot < 0)
        return;
    const QString& path = TreasureSlots[size_t(slot)];
    // The file may have gone since the page was drawn, so it is checked again before its folder is
    // opened.
    if (path.isEmpty() || !TreasureStillThere(path))
        return;
    // The folder is the path up to its last "/".
    desktop_.exploreFolder(path.left(path.lastIndexOf(u'/')));
}

void ShowTreasureBox(AtelierCore& a, QWidget* parent, std::function<void()> closed)
{
    a.os.desktop.showModal(new Form4(a.dataPath(QStringLiteral("treasure")), a.os.desktop, parent), std::move(closed));
}
