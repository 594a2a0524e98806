/*
 * Tests the tray icon against a running atelier: which menu entries work while a side window is
 * open, and whether the main window's close hides it to the tray or ends the game. The fixture
 * starts the atelier, builds a desktop companion and a tray on it, and records the companion's
 * notices and each call of endProgram in place of a real end. TearDown drops the tray and clears
 * the desktop switches, so each test starts from their defaults.
 */
#include "app/atelier_tray.h"

#include "app/desktop_companion.h"
#include "app/form1.h"
#include "state/settings_fields.h"
#include "support/atelier_fixture.h"
#include "windows/status_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QRadioButton>
#include <QSettings>
#include <QSystemTrayIcon>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace {

// A running atelier with its desktop companion and tray icon.
class TrayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(h.start());
        companion.emplace(h.a().core, h.form());
        tray.emplace(h.a(), h.form(), *companion);
        companion->notify = [this](const QString& text) { notices << text; };
        h.a().core.endProgram = [this] { ++ends; };
    }
    void TearDown() override
    {
        tray.reset();
        // The desktop's switches are this test program's alone.
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("porun_atelier"), QStringLiteral("desktop"))
            .clear();
    }
    ScriptedDesktop& desktop() { return h.vp().desktop; }

    AtelierHarness h;
    std::optional<DesktopCompanion> companion;
    std::optional<AtelierTray> tray;
    QStringList notices;
    int ends = 0;
};

TEST_F(TrayTest, WhileASideWindowIsOpenTheTrayShowsItAndEndsTheGameAfterClosingIt)
{
    GameState& g = h.a().core.g;
    g.Sound_use = 1;
    h.form().hide();
    h.form().cmd_Status->click();
    // The status button leaves Form5 as the desktop's top window.
    auto* status = static_cast<Form5*>(desktop().topWindow());
    ASSERT_NE(status, nullptr);
    // refresh sets which entries are enabled for the side window now open.
    tray->refresh();
    struct Entry {
        QAction* action;
        bool enabled;
    };
    // With a side window open, only showing the window, the notice, autostart, close-hides and end
    // stay usable.
    const Entry entries[] = {
        {tray->showWindow, true}, {tray->call, false},       {tray->sound, false},      {tray->backlog, false},
        {tray->notice, true},     {tray->autostart, true},   {tray->closeHides, true}, {tray->end, true},
    };
    for (const Entry& e : entries)
        EXPECT_EQ(e.action->isEnabled(), e.enabled) << e.action->text().toStdString();
    EXPECT_EQ(tray->showWindow->text(), QStringLiteral("ウィンドウを表示"));

    // A click on the icon, like "ウィンドウを表示", brings the window up with
    // the side window and leaves both open.
    emit tray->icon()->activated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(h.form().isHidden());
    tray->showWindow->trigger();
    EXPECT_FALSE(h.form().isHidden());
    EXPECT_EQ(desktop().topWindow(), status);

    // The end closes the status window as its CLOSE does, keeping the sound
    // switched off there, and then saves.
    status->opt_Sound[0]->setChecked(true);
    tray->end->trigger();
    EXPECT_EQ(desktop().topWindow(), nullptr);
    EXPECT_EQ(g.Sound_use, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(settingsfield::loadNumberField(h.a().core.settings, QStringLiteral("Sound_use")), 0);
}

TEST_F(TrayTest, TheCloseButtonHidesTheWindowToATrayThatIsThereUnlessSwitchedOff)
{
    struct Case {
        const char* what;
        bool trayThere, switchedOn, hides;
    };
    const Case cases[] = {
        {"a tray, switched on", true, true, true},
        {"a tray, switched off", true, false, false},
        {"the tray gone", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case decides for itself whether a tray is there.
        tray->trayShown = [&c] { return c.trayThere; };
        // The switch is first set to the opposite state, so the trigger toggles it to the one
        // wanted.
        tray->closeHides->setChecked(!c.switchedOn);
        tray->closeHides->trigger();
        ASSERT_EQ(companion->closeHidesWindow(), c.switchedOn);
        // The count is reset so each case counts only its own close.
        ends = 0;
        h.form().show();
        h.form().close();
        EXPECT_EQ(h.form().isHidden(), c.hides);
        EXPECT_EQ(ends, c.hides ? 0 : 1) << "the end, with the save";
    }
    // Only the first case hides the window, so the hiding notice has come once.
    EXPECT_EQ(notices, QStringList{QStringLiteral("トレイに隠れています")}) << "told once";
    tray->trayShown = [] { return true; };
    h.form().show();
    h.form().close();
    EXPECT_TRUE(h.form().isHidden());
    // Hiding a second time tells nothing new.
    EXPECT_EQ(notices.size(), 1);
    // Toggling the switch off again; a new companion must read it as off.
    tray->closeHides->trigger();
    EXPECT_FALSE(DesktopCompanion(h.a().core, h.form()).closeHidesWindow()) << "the switch is kept";
}

} // namespace
