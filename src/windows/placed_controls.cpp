#include "placed_controls.h"

#include "state/outside_text.h"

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
    // Text past the bound is cut off at once, the way a box of limited
    // length refuses it, but never between the halves of a surrogate pair.
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        if (text.size() > kAddressChars)
            box->setText(CutToLength(text, kAddressChars));
    });
    return box;
}

QPushButton* placeButton(QWidget* parent, const QString& caption, QRect place)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}
