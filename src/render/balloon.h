#pragma once

#include "platform/occasion.h"
#include "platform/picture.h"
#include "platform/task.h"

#include <QImage>
#include <QString>

class Stage;

// The speech balloon: the white rounded shape `shp_msg` with its tail `huki`
// lying on the room, and the text picture `pic_msg` (377 x 153 at (24, 64))
// into which ShowMsg types Porun's lines, one character per cell of 16 x 18
// pixels, 23 cells to a row, while his mouth on the close-up opens and shuts.
//
// In a line, "＠" stands for the user's name, "\" ends a row and "・" is
// typed with the mouth shut:
//
//   ShowBalloon(a, true);
//   co_await ShowMsg(a, QStringLiteral("よう＠\\元気か？"), 0);
//
// The conversation's lines are typed in its turns, one after the other; a
// turn that could come while a line of the first meeting is typed waits for
// `lineOver` first.
struct Balloon {
    QImage pic_msg; // made white when the balloon is first shown or typed into
    static constexpr QSize kTextSize{377, 153};
    bool MessageBusy = false; // a line is being typed or held
    Occasion lineOver;        // the line typed has been held its moment
    QString LastLine;         // the raw text of the last line shown with mode 0
    int MouthOpen = 0;        // 1 while the current character shows the open mouth
};

// Types `line` into the balloon at the pace of Message_speed and holds it a
// moment; the sequence ends when done. Mode 0 also records the line as LastLine, mode 1
// leaves LastLine alone. Does not show or hide the balloon and does not
// change EyeFace or MouthFace.
Task<> ShowMsg(Stage& a, const QString& line, int mode);
// Shows or hides the balloon's three controls together.
void ShowBalloon(Stage& a, bool shown);
