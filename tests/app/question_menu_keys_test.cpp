/*
 * Drives the talk menu with synthetic key presses on the TalkTest fixture. press delivers one key
 * to a widget and lets the fixture settle. The test then checks the focus chain down the visible
 * question buttons and the wrap-around with Up. It also checks that Return asks the focused
 * question and gives focus back afterwards, and that Enter on the end button closes the talk.
 */
#include "talk/talk_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>
#include <vector>

namespace {

class QuestionMenuKeys : public TalkTest {
protected:
    void press(QWidget* widget, int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent delivers the key synchronously, and settle() then lets whatever the key
        // started run before focus is checked.
        QApplication::sendEvent(widget, &event);
        settle();
    }
    QWidget* focused() const { return f.focusWidget(); }
    QPushButton* question(int i) const { return c.cmd_Question[size_t(i)]; }
};

TEST_F(QuestionMenuKeys, TabAndTheArrowsGoDownTheMenuAndEnterAsks)
{
    call();
    ASSERT_TRUE(shown(question(AskNews)) && question(AskNews)->isEnabled());
    // Top to bottom as the menu shows them.
    std::vector<QPushButton*> menu;
    // Only the buttons that are shown are collected, in this order, so a hidden question does not
    // break the expected chain.
    for (int i : {AskNews, AskCoat, AskBraid, AskHairstyle, TeachWord, AskOuting, EndTalk})
        if (shown(question(i)))
            menu.push_back(question(i));
    ASSERT_GE(menu.size(), 3u);
    for (size_t i = 0; i + 1 < menu.size(); ++i) {
        // Each button must take Tab focus, and its next widget in the focus chain must be the
        // button below it.
        EXPECT_NE(menu[i]->focusPolicy() & Qt::TabFocus, 0) << i;
        EXPECT_EQ(menu[i]->nextInFocusChain(), menu[i + 1]) << i;
    }

    menu.front()->setFocus(Qt::TabFocusReason);
    press(menu.front(), Qt::Key_Down);
    EXPECT_EQ(focused(), menu[1]);
    press(menu[1], Qt::Key_Up);
    // Up from the first entry must wrap round to the last one.
    press(menu.front(), Qt::Key_Up);
    EXPECT_EQ(focused(), menu.back()) << "round the menu";

    // Enter asks the question with the focus; it has the focus again once
    // his answer is over.
    forget();
    press(menu.front(), Qt::Key_Return);
    EXPECT_FALSE(seen.spoken.empty()) << "he answered";
    EXPECT_TRUE(a.talk.isOpen());
    EXPECT_EQ(focused(), menu.front());
    press(question(EndTalk), Qt::Key_Enter);
    EXPECT_FALSE(a.talk.isOpen());
}

} // namespace
