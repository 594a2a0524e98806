/*
 * Edits the three detour addresses kept in Feeds slots 1 to 3, and tests a typed address by
 * fetching it into slot 0. The test runs as a coroutine held in test_, with the whole window
 * disabled until it ends. However the window closes, done writes the three boxes back through
 * StoreDetourAddresses.
 */
#include "form6.h"

#include "state/atelier_core.h"
#include "feeds/detour_addresses.h"
#include "feeds/detour_fetch.h"
#include "placed_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Form6::Form6(AtelierCore& atelier, QWidget* parent)
    : SideWindow(QStringLiteral("寄り道"), {370, 212}, parent), a_(atelier)
{
    for (int i = 0; i < 3; ++i) {
        placeLabel(this, QStringLiteral("寄り道%1").arg(i + 1), {8, 8 + 40 * i, 49, 17});
        txt_Rdf[size_t(i)] = placeTextBox(this, {8, 24 + 40 * i, 353, 18});
        // Box i shows Feeds[i + 1]; slot 0 is left for the test.
        txt_Rdf[size_t(i)]->setText(a_.g.Feeds[size_t(i + 1)].RDF_url);
    }
    placeLabel(this, QStringLiteral("寄り道に登録するURLのチェック"), {8, 144, 177, 17});
    Text2 = placeTextBox(this, {8, 160, 305, 18});
    Command1 = placeButton(this, QStringLiteral("テスト"), {320, 160, 41, 17});
    Command1->setEnabled(false);
    cmd_Close = placeButton(this, QStringLiteral("CLOSE"), {0, 192, 369, 17});
    cmd_Close->setDefault(true);

    // Enter in the box to test tests it; in the detours' boxes it closes.
    PressOnEnter(Text2, Command1);
    connect(Text2, &QLineEdit::textChanged, this, [this] { Text2_Change(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmd_Close, &QPushButton::clicked, this, [this] { cmd_Close_Click(); });
}

void Form6::Text2_Change() { Command1->setEnabled(!Text2->text().isEmpty()); }

void Form6::Command1_Click() { test_ = Job(testAddress()); }

Task<void> Form6::testAddress()
{
    // Nothing in the window may start a second test or close it meanwhile.
    setEnabled(false);
    bool failed = true;
    {
        // The inner scope ends the BusyPointer before the window is re-enabled and the message box
        // appears.
        const BusyPointer busy(a_.os.desktop);
        const FeedServices services{
            a_.os, a_.settings, [this](const QString& name) { return a_.dataPath(name); }};
        // The fetch fills Feeds[0], whose RDF_Title then goes into the result message.
        failed = co_await FetchDetour(services, a_.g.Feeds, 0, Text2->text(), a_.g.URL_timeout);
    }
    setEnabled(true);
    a_.os.desktop.messageBox(DetourTestMessage(failed, a_.g.Feeds[0].RDF_Title), QStringLiteral("ポルンのアトリエ"),
                             Desktop::Buttons::Ok, Desktop::Icon::None);
}

void Form6::cmd_Close_Click() { accept(); }

void Form6::done(int result)
{
    // The addresses are stored before the base done, so they are saved however the dialog
    // finishes.
    StoreDetourAddresses(a_.g.Feeds, {txt_Rdf[0]->text(), txt_Rdf[1]->text(), txt_Rdf[2]->text()});
    SideWindow::done(result);
}

void ShowDetourEditor(AtelierCore& a) { a.os.desktop.showModal(new Form6(a)); }
