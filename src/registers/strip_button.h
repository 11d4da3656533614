#pragma once

#include <QPushButton>

namespace palvik::registers {

// A button of a page's command strip: named for forwarding, hinted, never taking the focus
// from the grid or the editor.
inline QPushButton* stripButton(QWidget* parent, const char* name, const QString& caption,
                                const QString& hint)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace palvik::registers
