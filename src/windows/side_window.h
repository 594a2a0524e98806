#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// A side window: fixed size, a title bar without minimise, maximise or close
// boxes, centred on the screen.
void makeSideWindow(QDialog* window, const QString& caption, QSize size);

// Controls placed in pixels, as the side windows lay them out.
QLabel* placeLabel(QWidget* parent, const QString& text, QRect place);
QLineEdit* placeTextBox(QWidget* parent, QRect place);
QPushButton* placeButton(QWidget* parent, const QString& caption, QRect place);
