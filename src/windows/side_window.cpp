#include "side_window.h"

#include <QPushButton>

SideWindow::SideWindow(const QString& caption, QSize size, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size);
    setModal(true);
}

void SideWindow::reject()
{
    if (QPushButton* button = closeButton(); button && button->isEnabled())
        button->click();
    else
        QDialog::reject();
}

QFont SideFont(int points, bool bold)
{
    QFont font(QStringLiteral("IPAPGothic"), points);
    font.setBold(bold);
    return font;
}
