#pragma once

class QBoxLayout;
class QDialog;

// The "OK" button that closes the calculator's small modal windows; Esc closes them too.
void addOkButton(QDialog* dialog, QBoxLayout* layout);
