/*
 * Builds the supply window: five rows of a kind picture, an "x" and a two-place count, beside a
 * sunken drop area and a CLOSE button. Drags that carry URLs are taken anywhere on the window but
 * over the button's rectangle. Each drop's local files go to AddDrop, which adds what they bring
 * and cuts each count against the current stock, and the counts are then redrawn, in red where a
 * cut was made. The stock itself is not touched until CLOSE, whose handler stores the gathering
 * and accepts the dialog.
 */
#include "supply_window.h"

#include "kind_pictures.h"
#include "platform/desktop.h"
#include "state/game_state.h"
#include "state/items.h"
#include "status_rules.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace {

// Row 0 is food; rows 1 to 4 are the raw materials of those slots.
QString rowName(int row)
{
    // Row 0 is labelled as food; any other row takes its tooltip from the material slot of the
    // same number.
    return row == 0 ? QStringLiteral("食材") : QString::fromUtf8(MaterialInfo(row).supplied);
}
constexpr int kRowHeight = 32;

// The local files a drop brings; none when it brings something else.
QStringList droppedFiles(const QMimeData* data)
{
    QStringList paths;
    // A drop without MIME data gives an empty list, which dropEvent treats as nothing dropped.
    if (!data)
        return paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    return paths;
}

} // namespace

Form3::Form3(GameState& g, QWidget* parent)
    : SideWindow(QStringLiteral("食材・素材の調達"), {308, 157}, parent), g_(g)
{
    for (int k = 0; k < 5; ++k) {
        auto* picture = new QLabel(this);
        picture->setGeometry(0, kRowHeight * k, 24, 24);
        picture->setPixmap(KindPicture(k));
        picture->setToolTip(rowName(k));
        auto* times = new QLabel(QStringLiteral("x"), this);
        times->setGeometry(32, kRowHeight * k, 8, 16);
        times->setFont(SideFont(12, true));
        lbl_Cnt[size_t(k)] = new QLabel(this);
        // Wide enough for two digits of the desktop's font, up to the text box.
        lbl_Cnt[size_t(k)]->setGeometry(48, kRowHeight * k, 32, 24);
        lbl_Cnt[size_t(k)]->setFont(SideFont(18, true));
    }
    auto* txt_msg = new QLabel(QStringLiteral("ここにファイルをドロップしてください"), this);
    txt_msg->setGeometry(80, 0, 225, 129);
    txt_msg->setAlignment(Qt::AlignCenter);
    txt_msg->setWordWrap(true);
    txt_msg->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    txt_msg->setAutoFillBackground(true);
    txt_msg->setBackgroundRole(QPalette::Base);
    btn_Close = new QPushButton(QStringLiteral("CLOSE"), this);
    btn_Close->setGeometry(224, 136, 81, 17);
    btn_Close->setDefault(true);
    connect(btn_Close, &QPushButton::clicked, this, [this] { btn_Close_Click(); });
    setAcceptDrops(true);
    showCounts();
}

void Form3::showCounts()
{
    for (size_t k = 0; k < lbl_Cnt.size(); ++k) {
        lbl_Cnt[k]->setText(ZeroPadded(gathering_.count[k], 2));
        // Only rows that AddDrop has cut get the red style; the others get an empty style sheet.
        lbl_Cnt[k]->setStyleSheet(gathering_.capped[k] ? QStringLiteral("color: red") : QString());
    }
}

void Form3::dragEnterEvent(QDragEnterEvent* event)
{
    // Drags without URLs are refused at entry, so the move and drop handlers never see them.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

// Everything on the window takes drops but its CLOSE button.
void Form3::dragMoveEvent(QDragMoveEvent* event)
{
    // Ignoring the move over the button shows the no-drop cursor there.
    if (btn_Close->geometry().contains(event->position().toPoint()))
        event->ignore();
    else
        event->acceptProposedAction();
}

void Form3::dropEvent(QDropEvent* event)
{
    // The same button test guards the drop itself; returning early leaves the event unaccepted.
    if (btn_Close->geometry().contains(event->position().toPoint()))
        return;
    const QStringList paths = droppedFiles(event->mimeData());
    if (paths.isEmpty())
        return;
    // The cut is made against the stock as it stands now; the stock changes only in
    // StoreGathering.
    AddDrop(gathering_, g_, paths);
    showCounts();
    event->acceptProposedAction();
}

void Form3::btn_Close_Click()
{
    // The gathering is stored before accept, so the stock gains exactly what the counts showed.
    StoreGathering(g_, gathering_);
    accept();
}

void ShowSupplyWindow(GameState& g, Desktop& desktop, QWidget* parent) { desktop.showModal(new Form3(g, parent)); }
