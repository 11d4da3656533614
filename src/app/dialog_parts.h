#pragma once

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace palvik::app {

// "OK" (the default button) and "Loobu" with the shared images, named btnOK and btnLoobu.
QPushButton* okButton(QWidget* parent);
QPushButton* cancelButton(QWidget* parent);
// The two at the right of a row.
QHBoxLayout* buttonRow(QPushButton* ok, QPushButton* cancel);

// A password edit: echo character "X", at most 50 characters.
QLineEdit* passwordEdit(QWidget* parent, const char* name);

// Enter in an edit, a list or a check box below `root` moves the focus to the next control;
// on a button it presses the button.
void enterMovesOn(QWidget* root);

} // namespace palvik::app
