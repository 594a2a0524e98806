/*
 * Runs the book procurement window. The user types a web address, and OK checks it against the
 * addresses already used. A new address saves the game and awaits ProcureBooks, then the window
 * shows its message and redraws the shelf. The work runs as a coroutine held in procurement_.
 * While it is under way, OK and CLOSE are disabled and Escape is ignored, so the window cannot be
 * left by its own controls.
 */
#include "form2.h"

#include "render/stage.h"
#include "feeds/book_procurement.h"
#include "render/bookshelf.h"
#include "state/persistence.h"
#include "placed_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The lambdas capture core by reference; procure builds these services as a local, so they last
// only as long as that coroutine.
BookServices bookServices(AtelierCore& core)
{
    return {core.os, [&core](const QString& name) { return core.dataPath(name); },
            [](const GameState& g) { return ShelfFullAt(ShelfPlace(g, g.ShelfCount)); },
            [&core](const QString& name, const QByteArray& bytes) { return SaveGameState(core, 1, {{name, bytes}}).notSaved; }};
}

} // namespace

Form2::Form2(Stage& atelier, QWidget* parent)
    : SideWindow(QStringLiteral("本の調達"), {559, 63}, parent), a_(atelier)
{
    placeLabel(this, QStringLiteral("URL"), {8, 0, 22, 12});
    txt_URL = placeTextBox(this, {32, 0, 425, 18});
    btn_OK = placeButton(this, QStringLiteral("OK"), {472, 0, 81, 17});
    // OK stays off until the box holds text, as txt_URL_Change decides.
    btn_OK->setEnabled(false);
    btn_Close = placeButton(this, QStringLiteral("CLOSE"), {472, 40, 81, 17});
    lbl_msg = placeLabel(this, QStringLiteral("URLを入力してOKを押してください"), {8, 24, 457, 33});
    lbl_msg->setFrameShape(QFrame::Box);
    lbl_msg->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Enter in the address box presses OK only, and only while it is enabled, never the default
    // CLOSE.
    PressOnEnter(txt_URL, btn_OK);
    connect(txt_URL, &QLineEdit::textChanged, this, [this] { txt_URL_Change(); });
    connect(btn_OK, &QPushButton::clicked, this, [this] { btn_OK_Click(); });
    connect(btn_Close, &QPushButton::clicked, this, &QDialog::accept);
}

void Form2::reject()
{
    // Unlike SideWindow::reject, which falls back to QDialog::reject, a disabled CLOSE here makes
    // Escape do nothing at all.
    if (btn_Close->isEnabled())
        SideWindow::reject();
}

void Form2::txt_URL_Change()
{
    // While the shelf is full (Full_flag nonzero), typing leaves OK as it is.
    if (a_.core.g.Full_flag == 0)
        btn_OK->setEnabled(!txt_URL->text().isEmpty());
}

void Form2::btn_OK_Click() { procurement_ = Job(procure()); }

Task<void> Form2::procure()
{
    GameState& g = a_.core.g;
    const BookServices services = bookServices(a_.core);
    lbl_msg->setText(QStringLiteral("調達中..."));
    safefile::FileProblem unreadable;
    // An address already used, or an unreadable address record, ends the coroutine here, before
    // any save, with OK and CLOSE left untouched.
    switch (LookUpAddress(services, txt_URL->text(), &unreadable)) {
    case AddressRecord::Used: lbl_msg->setText(QStringLiteral("このURLは既に調達済みです")); co_return;
    case AddressRecord::Unreadable: lbl_msg->setText(AddressesUnreadable(unreadable)); co_return;
    case AddressRecord::New: break;
    }
    // Saved before the page loads, so that a crash meanwhile loses nothing; a
    // procurement refused before it starts writes nothing.
    SaveGameState(a_.core, 1);
    btn_OK->setEnabled(false);
    btn_Close->setEnabled(false);
    const BusyPointer busy(a_.core.os.desktop);

    const Procurement result = co_await ProcureBooks(services, g, txt_URL->text());
    lbl_msg->setText(result.message);
    if (result.procured) {
        txt_URL->clear();
        Draw_book(a_, 0, true);
        if (g.Book_idx != 0)
            Draw_book(a_, -g.Book_idx, true);
    }

    // Once the load ends, CLOSE comes back on, and OK only while the shelf has room.
    btn_OK->setEnabled(g.Full_flag == 0);
    btn_Close->setEnabled(true);
}

void ShowBookProcurement(Stage& a, std::function<void()> closed)
{
    a.core.os.desktop.showModal(new Form2(a), std::move(closed));
}
