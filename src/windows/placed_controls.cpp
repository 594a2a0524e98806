#include "placed_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
