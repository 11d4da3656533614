#pragma once

#include <QDialog>

// Modal window with the program's name, version and the maker's links.
class TfrmAbout : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* parent = nullptr);
};
