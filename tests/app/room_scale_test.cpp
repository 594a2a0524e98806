/*
 * Checks the whole-number scale at which the room picture is drawn. ScaledApplication writes an
 * offscreen screen config with a given logical DPI, clears Qt's own scaling variables, and sets or
 * clears ATELIER_SCALE. It then calls ChooseRoomScale and only afterwards builds the QApplication,
 * so each case gets a fresh application at its chosen ratio. The tests compare the resulting
 * device pixel ratio with the expected factor, compare grabbed pixels with a nearest-neighbour
 * enlargement of a noise picture, and check that presses given in screen pixels land on the right
 * room pixel.
 */
#include "app/surface_view.h"
#include "render/room_scale.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/qtestmouse.h>
#include <gtest/gtest.h>
#include <memory>

// Each case makes its own application on an offscreen screen of a given
// pixel density, after ChooseRoomScale as the game's start does.

namespace {

// The room's size in room pixels; the expected device sizes below are this times the scale.
constexpr QSize kRoom(780, 600);

// Only one QApplication can exist at a time, so each case's object must go out of scope before the
// next one is built.
class ScaledApplication {
public:
    // A screen of logicalDpi (96 is a ratio of 1), with ATELIER_SCALE set to
    // `forced` or unset when it is null.
    ScaledApplication(int logicalDpi, const char* forced)
    {
        // The config file lives in dir_, which is destroyed after app_ because members are
        // destroyed in reverse order of declaration.
        const QString config = dir_.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 4000,
                "height": 3000, "logicalDpi": %1, "logicalBaseDpi": 96, "dpr": 1}]})")
                           .arg(logicalDpi)
                           .toUtf8());
        file.close();
        // The offscreen platform reads its screen from the config file; the variable is set before
        // the QApplication exists so that it applies.
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
        // Cleared so that no scaling setting in the host environment changes the ratio a case
        // expects.
        for (const char* name : {"QT_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING", "QT_SCREEN_SCALE_FACTORS",
                                 "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI"})
            qunsetenv(name);
        if (forced)
            qputenv("ATELIER_SCALE", forced);
        else
            qunsetenv("ATELIER_SCALE");
        // With PassThrough, Qt does not round a fractional ratio such as 1.5 itself; the
        // whole-number factor is left to ChooseRoomScale.
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
        // Called once the environment is ready and before the application exists, which is the
        // order the game's start uses.
        ChooseRoomScale();
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }

private:
    QTemporaryDir dir_;
    // argc and argv are members because QApplication keeps references to them for its whole
    // lifetime.
    int argc_ = 1;
    char name_[16] = "room_scale_test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

// A picture in which no two neighbouring pixels are alike, so any smoothing
// or shift shows.
QImage noisePicture()
{
    QImage image(kRoom, QImage::Format_RGB32);
    // A fixed seed, so the picture is the same on every run.
    quint32 state = 12345;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // A linear congruential step; the top 24 bits of the state become the RGB value, with
            // alpha forced opaque.
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, 0xFF000000u | (state >> 8));
        }
    return image;
}

QImage nearestScaled(const QImage& image, int scale)
{
    // FastTransformation is nearest-neighbour, so each room pixel becomes a block of scale × scale
    // identical pixels, which is the reference the paint tests compare against.
    return image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

TEST(RoomScale, WholeScaleFromTheScreensRatioUnlessForced)
{
    struct Case {
        int logicalDpi;
        const char* forced;
        int scale;
    };
    // Without ATELIER_SCALE the factor is dpi/96 rounded, with half rounding up: 143/96 ≈ 1.49
    // gives 1, 144/96 = 1.5 gives 2, 240/96 = 2.5 gives 3. A forced 1, 2 or 3 wins; "4" at 144
    // falls back to 2, and "0" or "x" give 1.
    const Case cases[] = {
        {96, nullptr, 1},  {120, nullptr, 1}, {143, nullptr, 1}, {144, nullptr, 2}, {192, nullptr, 2},
        {239, nullptr, 2}, {240, nullptr, 3}, {288, nullptr, 3}, {240, "1", 1},     {96, "2", 2},
        {96, "3", 3},      {144, "3", 3},     {144, "4", 2},     {96, "0", 1},      {96, "x", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "logical dpi " << c.logicalDpi << ", ATELIER_SCALE "
                                        << (c.forced ? c.forced : "unset"));
        ScaledApplication app(c.logicalDpi, c.forced);
        QWidget window;
        window.setFixedSize(782, 600);
        window.show();
        EXPECT_EQ(window.devicePixelRatio(), c.scale);
        // The grab must come back at the window size times the whole factor, with no fractional
        // size.
        EXPECT_EQ(window.grab().size(), QSize(782, 600) * c.scale);
    }
}

TEST(RoomScale, ScaledPaintIsTheRoomPictureScaledByNearestNeighbour)
{
    const QImage room = noisePicture();
    for (const char* forced : {"2", "3"}) {
        // atoi turns the string "2" or "3" into the expected factor.
        const int s = std::atoi(forced);
        SCOPED_TRACE(testing::Message() << "scale " << s);
        ScaledApplication app(96, forced);
        SurfaceView view(room, nullptr);
        view.resize(kRoom);
        view.show();
        const QImage expected = nearestScaled(room, s);

        QImage whole = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The ratio is reset to 1 so the comparison is in raw device pixels against the enlarged
        // picture.
        whole.setDevicePixelRatio(1);
        // Comparing every pixel of the noise means any smoothing or one-pixel shift fails the
        // check.
        EXPECT_TRUE(whole == expected);

        // A repaint of one rectangle puts exactly that part in its place.
        const QRect part(301, 117, 45, 80);
        // A black canvas the size of the device, so anything outside the repainted part stays
        // black.
        QImage shown(kRoom * s, QImage::Format_RGB32);
        shown.fill(Qt::black);
        shown.setDevicePixelRatio(s);
        // Rendering with a region of just part paints only that rectangle, at its own place, since
        // the target offset is its top-left.
        view.render(&shown, part.topLeft(), QRegion(part));
        shown.setDevicePixelRatio(1);
        // The part in device pixels: at scale 2, (301,117) with size 45×80 becomes (602,234) with
        // size 90×160.
        const QRect device(part.topLeft() * s, part.size() * s);
        EXPECT_TRUE(shown.copy(device) == expected.copy(device));
        EXPECT_EQ(shown.pixel(device.left() - 1, device.top()), qRgb(0, 0, 0));
        // right() is left + width − 1, so right() + 1 is the first column outside the part and
        // must still be black.
        EXPECT_EQ(shown.pixel(device.right() + 1, device.bottom()), qRgb(0, 0, 0));
    }
}

TEST(RoomScale, PressOnAScreenPixelReachesTheRoomPixelItFallsIn)
{
    struct Case {
        int scale;
        QPoint screen; // in the window, in screen pixels
        QPoint room;
    };
    // A screen pixel falls in room pixel screen/scale, rounded down: at 2, 297/2 = 148 and 298/2 =
    // 149; at 3, 446/3 = 148 and 447/3 = 149; the last screen pixel maps to 779,599.
    const Case cases[] = {
        {2, {0, 0}, {0, 0}},         {2, {1, 1}, {0, 0}},         {2, {296, 588}, {148, 294}},
        {2, {297, 589}, {148, 294}}, {2, {298, 590}, {149, 295}}, {2, {1559, 1199}, {779, 599}},
        {3, {446, 884}, {148, 294}}, {3, {447, 885}, {149, 295}}, {3, {2339, 1799}, {779, 599}},
    };
    const QImage room = noisePicture();
    // Timestamps keep growing across all presses and scales, so each event comes later than the
    // one before.
    int timestamp = 0;
    for (const char* forced : {"2", "3"}) {
        ScaledApplication app(96, forced);
        SurfaceView view(room, nullptr);
        view.resize(kRoom);
        view.show();
        QPoint pressed(-1, -1);
        view.onPress = [&pressed](QPoint at) { pressed = at; };
        for (const Case& c : cases) {
            // Only the cases for the scale this application was built with are run.
            if (c.scale != std::atoi(forced))
                continue;
            pressed = QPoint(-1, -1);
            SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", screen pixel " << c.screen.x() << ","
                                            << c.screen.y());
            // Positions are given to Qt in room pixels; it multiplies them by
            // the scale into the screen pixels a real press reports.
            const QPointF local = QPointF(c.screen) / c.scale;
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                qt_handleMouseEvent(view.windowHandle(), local, view.mapToGlobal(local),
                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                    Qt::LeftButton, type, Qt::NoModifier, timestamp += 100);
            // The handler stores what onPress reported; if it is still −1,−1, no press reached the
            // view.
            EXPECT_EQ(pressed, c.room);
        }
    }
}

} // namespace

// Only gtest is set up here; each case builds its own QApplication through ScaledApplication.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
