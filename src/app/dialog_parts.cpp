#include "dialog_parts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace palvik::app {
namespace {

class EnterFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        const bool control =
            qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w) ||
            qobject_cast<QAbstractSpinBox*>(w) ||
            (qobject_cast<QComboBox*>(w) && !static_cast<QComboBox*>(w)->view()->isVisible());
        if (!control)
            return false;
        // As Tab does: the window's own focus chain, skipping what cannot take the focus.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &tab);
        return true;
    }
};

} // namespace

QPushButton* okButton(QWidget* parent) {
    auto* ok =
        new QPushButton(parent->style()->standardIcon(QStyle::SP_DialogOkButton),
                        QCoreApplication::translate("palvik::app::DialogParts", "OK"), parent);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    return ok;
}

QPushButton* cancelButton(QWidget* parent) {
    auto* cancel =
        new QPushButton(parent->style()->standardIcon(QStyle::SP_DialogCancelButton),
                        QCoreApplication::translate("palvik::app::DialogParts", "Loobu"), parent);
    cancel->setObjectName(QStringLiteral("btnLoobu"));
    return cancel;
}

QHBoxLayout* buttonRow(QPushButton* ok, QPushButton* cancel) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

QLineEdit* passwordEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 88;")); // "X"
    edit->setMaxLength(50);
    return edit;
}

void enterMovesOn(QWidget* root) {
    auto* filter = new EnterFilter(root);
    for (QWidget* w : root->findChildren<QWidget*>())
        if (!qobject_cast<QAbstractButton*>(w) || qobject_cast<QCheckBox*>(w))
            w->installEventFilter(filter);
}

} // namespace palvik::app
