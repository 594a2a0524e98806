#include "platform/desktop.h"

#include <QDialog>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Only pages on the web are handed to the browser; anything else a feed or
// a page could smuggle in as a link is refused.
TEST(Desktop, OnlyHttpAndHttpsCountAsWebAddresses)
{
    const std::pair<const char*, bool> cases[] = {
        {"http://example.org/news/1", true},
        {"https://example.org/?q=%E3%81%82", true},
        {"  HTTPS://EXAMPLE.ORG/  ", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/x", false},
        {"http:///no-host", false},
        {"/usr/bin/xterm", false},
        {"", false},
    };
    for (const auto& [address, web] : cases)
        EXPECT_EQ(Desktop::isWebAddress(QString::fromLatin1(address)), web) << address;
}

// Whether its window is blocked by a modal one, as Qt tells it.
class BlockWatch final : public QObject {
public:
    explicit BlockWatch(QWidget& window) { window.installEventFilter(this); }
    bool blocked = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowBlocked)
            blocked = true;
        else if (event->type() == QEvent::WindowUnblocked)
            blocked = false;
        return false;
    }
};

// The tray icon is a window of its own: a side window or a box holds the
// game's window (and the side window under it), never the whole program.
TEST(Desktop, SideWindowsAndBoxesHoldTheGamesWindowAndLeaveTheOthersAnswering)
{
    QWidget game;
    QWidget trayIcon;
    game.show();
    trayIcon.show();
    const BlockWatch gameHeld(game), trayHeld(trayIcon);
    QtDesktop desktop;
    desktop.setMainWindow(&game);
    EXPECT_EQ(desktop.topWindow(), nullptr);

    auto* side = new QDialog;
    bool closed = false;
    desktop.showModal(side, [&closed] { closed = true; });
    EXPECT_TRUE(gameHeld.blocked);
    EXPECT_FALSE(trayHeld.blocked);
    EXPECT_EQ(desktop.topWindow(), side);

    desktop.messageBox(QStringLiteral("本当に？"), QStringLiteral("ポルンのアトリエ"), Desktop::Buttons::YesNo,
                       Desktop::Icon::Question);
    QDialog* box = desktop.topWindow();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box, side);
    EXPECT_EQ(box->parentWidget(), side) << "held over the side window";
    EXPECT_FALSE(trayHeld.blocked);

    box->reject();
    EXPECT_EQ(desktop.topWindow(), side);
    side->reject();
    EXPECT_TRUE(closed);
    EXPECT_EQ(desktop.topWindow(), nullptr);
    EXPECT_FALSE(gameHeld.blocked);
}

} // namespace
