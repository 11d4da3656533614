#pragma once

#include <QWidget>

class QLabel;

namespace palvik::app {

class TfrmMain;

// The about page (tag 92): the program, its version, the maker and a legal notice. The e-mail
// and web labels are links.
class TframeAbout : public QWidget {
    Q_OBJECT
public:
    explicit TframeAbout(TfrmMain& main);
    void Label7Click();
    void Label15Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TfrmMain& m_main;
    QLabel* Label7;
    QLabel* Label15;
};

} // namespace palvik::app
