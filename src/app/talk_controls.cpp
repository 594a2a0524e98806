#include "talk_controls.h"

#include "life/atelier.h"

#include "talk/conversation.h"
#include "talk/news_talk.h"
#include "talk/word_teaching.h"
#include "state/outside_text.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <algorithm>
#include <functional>

namespace {

struct Control {
    const char16_t* caption;
    QRect place;
    bool onWindow; // a child of the window rather than of the room picture
};

const Control kQuestions[] = {
    {u"近況を聞く", {16, 296, 393, 25}, false},       {u"上着脱いで！", {16, 328, 393, 25}, false},
    {u"三つ編み解いて！", {16, 360, 393, 25}, false}, {u"言葉を教える", {16, 424, 393, 25}, false},
    {u"外出中の話を聞く", {16, 456, 393, 25}, false}, {u"話を終わる", {16, 496, 393, 25}, true},
    {u"髪形変えて！", {16, 392, 393, 25}, true},
};
const Control kWords[] = {
    {u"普通に", {24, 424, 89, 25}, false},  {u"楽しく", {120, 424, 89, 25}, false},
    {u"悲しく", {216, 424, 89, 25}, false}, {u"怒って", {312, 424, 89, 25}, false},
    {u"赤面で", {24, 456, 89, 25}, false},
};
const Control kNews[] = {
    {u"次の話を聞く", {24, 456, 185, 25}, false},
    {u"詳細を見る", {216, 456, 185, 25}, true},
};

QPushButton* button(const Control& c, QWidget* window, QWidget* room)
{
    auto* b = new QPushButton(QString::fromUtf16(c.caption), c.onWindow ? window : room);
    b->setGeometry(c.place);
    b->setFocusPolicy(Qt::NoFocus);
    b->hide();
    return b;
}

// The question menu from the keyboard: Tab and the arrow keys go from
// question to question (top to bottom, Up and Down round the menu), and
// Enter asks the one that has the focus. The question last asked so takes
// the focus again when the menu comes back after his answer.
class MenuKeys final : public QObject {
public:
    MenuKeys(std::vector<QPushButton*> topToBottom, QObject* parent)
        : QObject(parent), buttons_(std::move(topToBottom))
    {
        for (size_t i = 0; i < buttons_.size(); ++i) {
            buttons_[i]->setFocusPolicy(Qt::TabFocus);
            buttons_[i]->installEventFilter(this);
            if (i > 0)
                QWidget::setTabOrder(buttons_[i - 1], buttons_[i]);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A button in its destructor still sends events: only these two
        // kinds, sent while it is whole, are read, and the button is found
        // among the menu's instead of cast.
        if (event->type() != QEvent::EnabledChange && event->type() != QEvent::KeyPress)
            return false;
        const auto found = std::find(buttons_.begin(), buttons_.end(), watched);
        if (found == buttons_.end())
            return false;
        QPushButton* button = *found;
        if (event->type() == QEvent::EnabledChange) {
            if (button == asked_ && button->isEnabled() && !button->window()->focusWidget())
                button->setFocus(Qt::OtherFocusReason);
            return false;
        }
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            asked_ = button;
            button->click();
            return true;
        case Qt::Key_Up: moveFocus(button, -1); return true;
        case Qt::Key_Down: moveFocus(button, 1); return true;
        default: return false;
        }
    }

private:
    void moveFocus(QPushButton* from, int step)
    {
        const auto n = int(buttons_.size());
        const auto at = int(std::find(buttons_.begin(), buttons_.end(), from) - buttons_.begin());
        for (int k = 1; k < n; ++k) {
            QPushButton* next = buttons_[size_t(((at + step * k) % n + n) % n)];
            if (!next->isHidden() && next->isEnabled()) {
                next->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    }

    std::vector<QPushButton*> buttons_;
    QPushButton* asked_ = nullptr;
};

// Keeps the box to its limit of characters, the way a limited box refuses
// further typing.
void limitLength(QPlainTextEdit* box)
{
    const QString text = box->toPlainText();
    if (text.size() <= kTaughtWordChars)
        return;
    const QSignalBlocker quiet(box);
    box->setPlainText(CutToLength(text, kTaughtWordChars));
    box->moveCursor(QTextCursor::End);
}

// The teaching box, hidden, stacked under the controls above it: its OK, the
// emotion buttons and the news talk's.
QPlainTextEdit* makeTalkBox(Atelier& a, QWidget* window, QWidget* room, QWidget* okButton)
{
    auto* box = new QPlainTextEdit(room);
    box->stackUnder(okButton);
    box->setGeometry(16, 424, 329, 89);
    box->setFont(QFont(QStringLiteral("IPAPGothic"), 12));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->hide();
    QObject::connect(box, &QPlainTextEdit::textChanged, window, [&a, box] {
        limitLength(box);
        txt_Talk_Change(a);
    });
    return box;
}

} // namespace

TalkControls CreateTalkControls(Atelier& a, QWidget* window, QWidget* room)
{
    TalkControls c;
    for (int i = 0; i < int(c.cmd_Question.size()); ++i) {
        c.cmd_Question[size_t(i)] = button(kQuestions[i], window, room);
        QObject::connect(c.cmd_Question[size_t(i)], &QPushButton::clicked, window,
            [&a, i] { a.core.sequences.start(cmd_Question_Click(a, i)); });
    }
    std::vector<QPushButton*> menu(c.cmd_Question.begin(), c.cmd_Question.end());
    std::ranges::stable_sort(menu, {}, [](const QPushButton* b) { return b->y(); });
    new MenuKeys(std::move(menu), window);
    c.cmd_TalkOK = button({u"OK", {352, 424, 57, 25}, false}, window, room);
    QObject::connect(
        c.cmd_TalkOK, &QPushButton::clicked, window, [&a] { a.core.sequences.start(cmd_TalkOK_Click(a)); });
    for (int i = 0; i < int(c.cmd_Word.size()); ++i) {
        c.cmd_Word[size_t(i)] = button(kWords[i], window, room);
        QObject::connect(c.cmd_Word[size_t(i)], &QPushButton::clicked, window,
            [&a, i] { a.core.sequences.start(cmd_Word_Click(a, i)); });
    }
    for (int i = 0; i < int(c.cmd_RDF.size()); ++i) {
        c.cmd_RDF[size_t(i)] = button(kNews[i], window, room);
        QObject::connect(c.cmd_RDF[size_t(i)], &QPushButton::clicked, window,
            [&a, i] { a.core.sequences.start(cmd_RDF_Click(a, i)); });
    }
    return c;
}

namespace {

// A widget's visibility and input as a control of the panel.
class WidgetToggle final : public PanelControl {
public:
    explicit WidgetToggle(QWidget* widget) : widget_(widget) {}
    void setVisible(bool shown) override { widget_->setVisible(shown); }
    void setEnabled(bool enabled) override { widget_->setEnabled(enabled); }

private:
    QWidget* widget_;
};

// The teaching box, made into the window's controls when it is first shown,
// enabled or focused: most runs never teach a word.
class TalkBox final : public PanelTextBox {
public:
    TalkBox(QPlainTextEdit*& box, std::function<QPlainTextEdit*()> make) : box_(box), make_(std::move(make)) {}
    void setVisible(bool shown) override
    {
        if (shown || box_)
            made()->setVisible(shown);
    }
    void setEnabled(bool enabled) override { made()->setEnabled(enabled); }
    void clear() override
    {
        if (box_)
            box_->clear();
    }
    QString toPlainText() const override { return box_ ? box_->toPlainText() : QString(); }
    void setFocus() override { made()->setFocus(); }

private:
    QPlainTextEdit* made()
    {
        if (!box_)
            box_ = make_();
        return box_;
    }

    QPlainTextEdit*& box_;
    std::function<QPlainTextEdit*()> make_;
};

} // namespace

TalkPanelOfWidgets::TalkPanelOfWidgets(Atelier& a, TalkControls& controls, QWidget* window, QWidget* room)
{
    const auto wrap = [this](QWidget* widget) {
        owned_.push_back(std::make_unique<WidgetToggle>(widget));
        return owned_.back().get();
    };
    for (size_t i = 0; i < controls.cmd_Question.size(); ++i)
        panel.cmd_Question[i] = wrap(controls.cmd_Question[i]);
    auto box = std::make_unique<TalkBox>(controls.txt_Talk, [&a, window, room, ok = controls.cmd_TalkOK] {
        return makeTalkBox(a, window, room, ok);
    });
    panel.txt_Talk = box.get();
    owned_.push_back(std::move(box));
    panel.cmd_TalkOK = wrap(controls.cmd_TalkOK);
    for (size_t i = 0; i < controls.cmd_Word.size(); ++i)
        panel.cmd_Word[i] = wrap(controls.cmd_Word[i]);
    for (size_t i = 0; i < controls.cmd_RDF.size(); ++i)
        panel.cmd_RDF[i] = wrap(controls.cmd_RDF[i]);
}
