#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace palvik::stocktaking {

// The stocktaking editor's search dialog ("Otsi riistvara"): a scope among the grid's columns
// and a word. The page reads the choice once the dialog has closed.
class TfrmOtsiInventuurist : public QDialog {
    Q_OBJECT
public:
    // How the dialog was closed: "Loobu" keeps only the word.
    enum class Choice { Cancel, Search, Forward, Backward };

    // `titles`: the grid's columns 2 to 10 in the order shown; `scope` 0 all, k the k-th of them.
    TfrmOtsiInventuurist(QWidget* parent, const QStringList& titles, const QString& word, int scope,
                         bool hasHit);

    Choice choice() const { return m_choice; }
    QString word() const;
    int scope() const;
    // 0 from the top, 1 forward, 2 backward.
    int direction() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finish(Choice choice);

    QComboBox* comboHulk;
    QLineEdit* txtOtsi;
    Choice m_choice = Choice::Cancel;
};

} // namespace palvik::stocktaking
