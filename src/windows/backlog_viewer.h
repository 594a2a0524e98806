#pragma once

#include "side_window.h"

#include <QStringList>

class AtelierCore;
class QPlainTextEdit;

// "会話ログ": every line Porun said, newest last, opened on the newest. A
// line the balloon broke shows broken the same way, under its text.
class BacklogWindow final : public SideWindow {
public:
    BacklogWindow(const QStringList& lines, QWidget* parent);

    QPlainTextEdit* Text1;
    QPushButton* cmd_Close;

    // The log's lines as the window shows them.
    static QString shownText(const QStringList& lines);

protected:
    QPushButton* closeButton() const override { return cmd_Close; }
};

// The log window, shown modally.
void ShowBacklog(AtelierCore& a, const QStringList& lines, QWidget* parent);
