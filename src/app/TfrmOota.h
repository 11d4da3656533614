#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace palvik::app {

// "Palun oota..." window with a progress bar, shown without blocking while a long loop runs.
class TfrmOota : public QDialog {
    Q_OBJECT
public:
    TfrmOota(QWidget* owner, const QString& text, int maximum);
    ~TfrmOota() override;
    // Moves the bar to the item about to be worked on and repaints at once.
    void uuenda(int position);
    QLabel* Tekst() const { return m_text; }
    QProgressBar* ProgressBar1() const { return m_bar; }

private:
    QLabel* m_text;
    QProgressBar* m_bar;
};

} // namespace palvik::app
