#pragma once

#include "side_window.h"

#include <array>
#include <functional>
#include <memory>

class Atelier;
class Desktop;
class QLabel;
class QLineEdit;
class QRadioButton;
class Scheduler;
class Timer;
struct GameState;

// What the status window asks of the rest of the program.
struct StatusWindowHooks {
    QString bookFile;
    std::function<void()> shelfChanged; // draw the shelf again and open it for new books
    std::function<void()> reset;        // the reset with its confirmation
    std::function<void()> editDetours;  // the detour editor
};

// "アトリエの状態": the title of the atelier, the stocks and book counts
// (refreshed every 5 seconds), the settings, the shelf clean-ups, the version
// and the reset.
class Form5 final : public SideWindow {
public:
    Form5(GameState& g, Desktop& desktop, Scheduler& scheduler, StatusWindowHooks hooks, QWidget* parent);
    ~Form5() override;

    QLabel* lbl_Atelier;
    std::array<QLabel*, 19> lbl_Cnt{};
    QPushButton* cmd_Close;
    QPushButton* cmd_Clean;
    QPushButton* cmd_Clean2;
    QLineEdit* txt_URL_timeout;
    std::array<QRadioButton*, 2> opt_Sound{};
    std::array<QRadioButton*, 3> opt_Message{};
    QPushButton* Command1;
    QPushButton* cmd_Version;
    QPushButton* cmd_Init;

    void ShowStatus(bool refreshOnly);

protected:
    QPushButton* closeButton() const override { return cmd_Close; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCounts();
    void buildMaterials();
    void buildSettings();
    void showBookCounts();
    void cleanShelf(bool (*cleanUp)(GameState&, const QString&));
    void cmd_Close_Click();

    GameState& g_;
    Desktop& desktop_;
    StatusWindowHooks hooks_;
    std::unique_ptr<Timer> Timer1;
};

// The status window's ties to a running atelier: the book file, the shelf
// drawn again after a clean-up (then `shelfOpened`), and the reset.
StatusWindowHooks StatusHooksFor(Atelier& a, const std::function<void()>& shelfOpened);
// The main window's "アトリエの状態"; `shelfOpened` is called when a
// clean-up has made room on the shelf.
void ShowStatusWindow(Atelier& a, QWidget* parent, const std::function<void()>& shelfOpened);
