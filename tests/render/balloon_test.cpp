#include "render/balloon.h"

#include "app/balloon_shapes.h"
#include "app/form1.h"
#include "app/surface_view.h"
#include "render/closeup.h"
#include "support/atelier_fixture.h"
#include "support/run_to_end.h"
#include "synthetic_closeup.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using Cell = std::pair<int, int>; // column, row

class Balloon : public ::testing::Test {
protected:
    Balloon() : pictures(h), a(h.create())
    {
        LoadCloseupPictures(a.stage);
        DrawCloseupBody(a.stage); // he talks with the close-up up
        a.core.g.User_nm = QStringLiteral("ユキ");
    }

    QImage cell(int column, int row) const { return a.stage.balloon.pic_msg.copy(16 * column, 18 * row, 16, 18); }
    // The cells with anything but white in them.
    std::set<Cell> inkedCells() const
    {
        std::set<Cell> cells;
        const QImage& pic = a.stage.balloon.pic_msg;
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x)
                if (pic.pixel(x, y) != qRgb(255, 255, 255))
                    cells.insert({x / 16, y / 18});
        return cells;
    }
    // The mouth row of the sheet that the close-up shows, or -1.
    int mouthRow() const
    {
        const QImage mouth = a.stage.closeup.main_porun.copy(150, 275, 57, 32);
        for (int row = 0; row < 4; ++row)
            if (mouth == pictures.files[QStringLiteral("mou1")].copy(0, 32 * row, 57, 32))
                return row;
        return -1;
    }
    std::int64_t elapsedMs(const QString& line)
    {
        const DateTime before = h.clock().preciseNow();
        RunToEnd(h.clock(), ShowMsg(a.stage, line, 0));
        return h.clock().preciseNow().milliseconds() - before.milliseconds();
    }

    AtelierHarness h;
    SyntheticCloseup pictures;
    Atelier& a;
};

std::set<Cell> row(int r, int from, int to)
{
    std::set<Cell> cells;
    for (int c = from; c <= to; ++c)
        cells.insert({c, r});
    return cells;
}

std::set<Cell> fullRows(int count)
{
    std::set<Cell> cells;
    for (int r = 0; r < count; ++r)
        cells.merge(row(r, 0, 22));
    return cells;
}

std::set<Cell> operator+(std::set<Cell> a, const std::set<Cell>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

TEST_F(Balloon, EachCharacterTakesOneCellOfTheGrid)
{
    const QString wide = QStringLiteral("あ");
    struct Case {
        QString line;
        std::set<Cell> cells;
    };
    const Case cases[] = {
        {QStringLiteral("ABC"), row(0, 0, 2)},
        {QStringLiteral("あ\\い"), {{0, 0}, {0, 1}}},
        {wide.repeated(30), row(0, 0, 22) + row(1, 0, 6)},
        {wide.repeated(23) + QStringLiteral("\\い"), row(0, 0, 22) + row(2, 0, 0)},
        {QStringLiteral("＠か・・・"), row(0, 0, 5)},
        {QStringLiteral("あ\\"), {{0, 0}}},
        {wide.repeated(23 * 10), fullRows(9)}, // the ninth row shows in part, the tenth not at all
    };
    for (const Case& c : cases) {
        RunToEnd(h.clock(), ShowMsg(a.stage, c.line, 0));
        EXPECT_EQ(inkedCells(), c.cells) << c.line.toStdString();
    }
    // The same character looks the same in every cell.
    RunToEnd(h.clock(), ShowMsg(a.stage, QStringLiteral("ああ\\あ"), 0));
    EXPECT_EQ(cell(1, 0), cell(0, 0));
    EXPECT_EQ(cell(0, 1), cell(0, 0));
    EXPECT_NE(cell(0, 0), cell(2, 0));
}

TEST_F(Balloon, NameTakesThePlaceOfTheAtSign)
{
    RunToEnd(h.clock(), ShowMsg(a.stage, QStringLiteral("ユキか・・・"), 0));
    const QImage typed = a.stage.balloon.pic_msg;
    RunToEnd(h.clock(), ShowMsg(a.stage, QStringLiteral("＠か・・・"), 0));
    EXPECT_EQ(a.stage.balloon.pic_msg, typed);
    EXPECT_EQ(a.stage.balloon.LastLine, QStringLiteral("＠か・・・")) << "the line as given";
    RunToEnd(h.clock(), ShowMsg(a.stage, QStringLiteral("ふーん"), 1));
    EXPECT_EQ(a.stage.balloon.LastLine, QStringLiteral("＠か・・・")) << "mode 1 leaves it";
}

// Per character 15 x speed - 9 steps of 5 ms, then a hold of 50 x speed +
// 150 steps; a "\" takes no step of its own, a "\" at the end one empty one.
TEST_F(Balloon, TypingTakesItsTimeBySpeed)
{
    struct Case {
        int speed;
        QString line;
        std::int64_t ms;
    };
    const Case cases[] = {
        {1, QStringLiteral("ABC"), 3 * 30 + 1000},  {2, QStringLiteral("ABC"), 3 * 105 + 1250},
        {3, QStringLiteral("ABC"), 3 * 180 + 1500}, {2, QStringLiteral("A\\B"), 2 * 105 + 1250},
        {2, QStringLiteral("AB\\"), 3 * 105 + 1250}, {2, QString(), 1250},
    };
    for (const Case& c : cases) {
        a.core.g.Message_speed = c.speed;
        EXPECT_EQ(elapsedMs(c.line), c.ms) << c.speed << " " << c.line.toStdString();
    }
}

// The mouth opens on each character and shuts on every second one (every
// fourth at speed 1) and on each "・"; it shuts for good at the end. Busy
// until the line has been held.
TEST_F(Balloon, MouthMovesWithTheCharacters)
{
    struct Case {
        int speed, mouthFace;
        QString line;
        std::vector<int> rows; // the mouth row for each character, then at the end
    };
    const Case cases[] = {
        {2, 1, QStringLiteral("ABC"), {1, 0, 1, 0}},
        {3, 3, QStringLiteral("ABC"), {3, 2, 3, 2}},
        {1, 1, QStringLiteral("ABCDE"), {1, 1, 1, 0, 1, 0}},
        {2, 3, QStringLiteral("＠か・・・"), {3, 2, 3, 2, 2, 2, 2}},
        {1, 1, QStringLiteral("あ・い"), {1, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        a.core.g.Message_speed = c.speed;
        a.core.g.MouthFace = c.mouthFace;
        // Sampled at each step: the mouth shown with each newly typed cell.
        std::vector<int> rows;
        bool busyThroughout = true;
        auto probe = h.clock().createTimer([&] {
            busyThroughout = busyThroughout && a.stage.balloon.MessageBusy;
            if (inkedCells().size() > rows.size())
                rows.push_back(mouthRow());
        });
        probe->setInterval(5);
        probe->start();
        RunToEnd(h.clock(), ShowMsg(a.stage, c.line, 1));
        probe->stop();
        rows.push_back(mouthRow());

        EXPECT_EQ(rows, c.rows) << c.line.toStdString();
        EXPECT_TRUE(busyThroughout);
        EXPECT_FALSE(a.stage.balloon.MessageBusy);
        EXPECT_EQ(a.stage.balloon.MouthOpen, 0);
    }
}

TEST_F(Balloon, ControlsAreShownAndHiddenTogether)
{
    Form1& form = h.form();
    const std::pair<QWidget*, QRect> controls[] = {
        {form.shp_msg, {16, 48, 393, 185}},
        {form.huki, {352, 232, 32, 32}},
        {form.pic_msg, {24, 64, 377, 153}},
    };
    for (const auto& [control, place] : controls) {
        EXPECT_EQ(control->geometry(), place);
        EXPECT_EQ(control->parentWidget(), form.main);
        EXPECT_TRUE(control->isHidden());
    }
    ShowBalloon(a.stage, true);
    for (const auto& [control, place] : controls)
        EXPECT_FALSE(control->isHidden());
    RunToEnd(h.clock(), ShowMsg(a.stage, QStringLiteral("よう"), 0));
    EXPECT_EQ(form.pic_msg->grab().toImage().convertToFormat(QImage::Format_RGB32), a.stage.balloon.pic_msg);

    // The room shows around the tail, where its picture holds KeyColor (the
    // balloon, which overlaps the tail's top row, left out).
    const QRgb room = qRgb(10, 90, 30);
    a.stage.room.main = picture::surface(780, 600, room);
    form.shp_msg->hide();
    const QImage tail = picture::load(a.core.dataPath(QStringLiteral("huki")));
    const QImage shown = form.main->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(352, 232, 32, 32);
    int keyed = 0, drawn = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool key = tail.pixel(x, y) == KeyColor;
            EXPECT_EQ(shown.pixel(x, y), key ? room : tail.pixel(x, y)) << x << "," << y;
            ++(key ? keyed : drawn);
        }
    EXPECT_GT(keyed, 0);
    EXPECT_GT(drawn, 0);
    ShowBalloon(a.stage, false);
    for (const auto& [control, place] : controls)
        EXPECT_TRUE(control->isHidden());
}

// Counts the presses that reach the room picture itself.
class PressCounter final : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        presses += event->type() == QEvent::MouseButtonPress;
        return false;
    }
};

// The close-up, the text and the tail take the clicks on them; the balloon's
// shape does not, and a click on its margin goes to the room.
TEST_F(Balloon, PicturesTakeTheirClicksTheShapeLetsThemThrough)
{
    Form1& form = h.form();
    OpenCloseup(a.stage);
    ShowBalloon(a.stage, true);
    EXPECT_EQ(form.main->childAt(430, 300), form.main_porun);
    EXPECT_EQ(form.main->childAt(30, 70), form.pic_msg);
    EXPECT_EQ(form.main->childAt(360, 236), form.huki);
    EXPECT_EQ(form.main->childAt(200, 52), nullptr) << "the balloon's margin is the room's";

    PressCounter counter;
    form.main->installEventFilter(&counter);
    for (QWidget* picture : std::initializer_list<QWidget*>{form.main_porun, form.pic_msg, form.huki}) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), picture->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &press);
    }
    EXPECT_EQ(counter.presses, 0);
}

} // namespace
