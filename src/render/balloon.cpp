/*
 * Types a line into the balloon's text picture one cell at a time. After each character it redraws
 * the balloon and the mouth on the close-up and pauses. At the end it holds the line and fires
 * lineOver.
 */
#include "balloon.h"

#include "stage.h"
#include "state/atelier_watcher.h"
#include "state/timing.h"
#include "closeup.h"

#include <QFont>
#include <QPainter>

namespace {

constexpr int kCellWidth = 16;
constexpr int kCellHeight = 18;
constexpr int kLastCellX = 352; // 23 cells to a row
constexpr char32_t kLineBreak = U'\\';
constexpr char32_t kDot = U'・';
const QColor kInk(64, 64, 64);

// The Japanese gothic face at 12 points (16 pixels at 96 dots per inch).
QFont balloonFont()
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(16);
    return font;
}

void drawCharacter(QImage& target, int x, int y, char32_t c)
{
    QPainter painter(&target);
    painter.setFont(balloonFont());
    painter.setPen(kInk);
    // The box is two cells wide and tall and is not clipped, so a glyph wider than its cell is
    // drawn whole.
    const QRect cell(x, y, 2 * kCellWidth, 2 * kCellHeight);
    painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, QString::fromUcs4(&c, 1));
}

// The text picture, made white the first time it is needed.
QImage& textPicture(Balloon& b)
{
    if (b.pic_msg.isNull())
        b.pic_msg = picture::surface(Balloon::kTextSize.width(), Balloon::kTextSize.height(), 0xFFFFFFFF);
    return b.pic_msg;
}

} // namespace

Task<> ShowMsg(Stage& a, const QString& line, int mode)
{
    Balloon& b = a.balloon;
    b.MessageBusy = true;
    if (mode == 0)
        b.LastLine = line;
    // LastLine keeps the raw text; only the shown copy carries the user's name.
    const QString shown = QString(line).replace(QStringLiteral("＠"), a.core.g.User_nm);
    if (a.core.watcher)
        a.core.watcher->said(shown, a.core.g.EyeFace, a.core.g.MouthFace);
    const QList<uint> t = shown.toUcs4();
    textPicture(b).fill(Qt::white);
    const int speed = a.core.g.Message_speed;
    const int shutEvery = speed == 1 ? 4 : 2;

    int x = 0;
    int row = 0;
    for (qsizetype i = 1; i <= t.size(); ++i) {
        char32_t c = t[i - 1];
        // A backslash is not drawn. It starts the next row, and the character after it goes at
        // that row's start. A backslash at the end draws nothing, but its pause still comes.
        if (c == kLineBreak) {
            ++i;
            c = i <= t.size() ? t[i - 1] : 0; // nothing past the end
            ++row;
            x = 0;
        }
        if (c != 0)
            drawCharacter(b.pic_msg, x, kCellHeight * row, c);
        a.core.screen().refreshBalloonText();
        b.MouthOpen = c == kDot || i % shutEvery == 0 ? 0 : 1;
        DrawMouth(a, a.core.g.MouthFace + b.MouthOpen - 1);
        RefreshCloseup(a);
        // At speed 1 each character pauses 6 ticks; at speed 2 it pauses 21.
        co_await PauseTicks(a.core, 15 * speed - 9);
        // x runs 0, 16, …, 352; after the cell at 352 the next row begins.
        if (x < kLastCellX) {
            x += kCellWidth;
        } else {
            ++row;
            x = 0;
        }
    }
    b.MouthOpen = 0;
    DrawMouth(a, a.core.g.MouthFace - 1);
    RefreshCloseup(a);
    // The finished line is held 200 ticks at speed 1 and 250 at speed 2.
    co_await PauseTicks(a.core, 50 * speed + 150);
    // MessageBusy is cleared before lineOver, so a turn woken by it finds the balloon free.
    b.MessageBusy = false;
    b.lineOver.happen();
}

void ShowBalloon(Stage& a, bool shown)
{
    if (shown)
        textPicture(a.balloon);
    a.core.screen().setBalloonShown(shown);
}
