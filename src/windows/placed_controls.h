#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Controls placed in pixels, as the side windows lay them out.
QLabel* placeLabel(QWidget* parent, const QString& text, QRect place);
// A one-line box for an address, holding at most kAddressChars.
QLineEdit* placeTextBox(QWidget* parent, QRect place);
QPushButton* placeButton(QWidget* parent, const QString& caption, QRect place);
