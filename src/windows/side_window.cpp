#include "side_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

void makeSideWindow(QDialog* window, const QString& caption, QSize size)
{
    window->setWindowTitle(caption);
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setFixedSize(size);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->geometry().center() - QPoint(size.width() / 2, size.height() / 2));
}

QLabel* placeLabel(QWidget* parent, const QString& text, QRect place)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    return label;
}

QLineEdit* placeTextBox(QWidget* parent, QRect place)
{
    auto* box = new QLineEdit(parent);
    box->setGeometry(place);
    return box;
}

QPushButton* placeButton(QWidget* parent, const QString& caption, QRect place)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}
