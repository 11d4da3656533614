#pragma once

#include <QDialog>

// Modal list of the keyboard keys and what they do.
class TfrmHelp : public QDialog {
    Q_OBJECT

public:
    explicit TfrmHelp(QWidget* parent = nullptr);
};
