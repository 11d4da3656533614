#include "link_style.h"

#include <QApplication>
#include <QLabel>

namespace palvik::app {

void setLinkStyle(QLabel* label, bool on)
{
    QFont f = label->font();
    f.setUnderline(on);
    label->setFont(f);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText,
                 on ? QColor(0, 0, 157) : QApplication::palette().color(QPalette::WindowText));
    label->setPalette(pal);
}

} // namespace palvik::app
