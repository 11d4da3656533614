#include "checked_date_edit.h"

#include "encodings.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QStyle>

#include <algorithm>

namespace palvik::registers {

CheckedDateEdit::CheckedDateEdit(int dateFormatNr, QWidget* parent)
    : QWidget(parent), m_check(new QCheckBox(this)), m_edit(new QDateEdit(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(m_check);
    layout->addWidget(m_edit, 1);
    m_edit->setDisplayFormat(db::datePicture(db::validDateFormat(dateFormatNr)));
    // A calendar drop-down instead of spin buttons; the whole date always has room.
    m_edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_edit->setCalendarPopup(true);
    m_edit->setMinimumDate(QDate(1000, 1, 1)); // stored dates keep eight digits
    m_edit->setMaximumDate(QDate(9999, 12, 31));
    // Qt leaves the drop-down arrow out of the hint when there are no spin buttons: room for the
    // widest date and the arrow.
    const int text = m_edit->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000"));
    const int arrow = m_edit->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_edit);
    m_edit->setMinimumWidth(std::max(m_edit->sizeHint().width(), text + arrow + 8));
    m_check->setFixedWidth(m_check->sizeHint().width());
    m_edit->setDate(QDate::currentDate());
    setFocusProxy(m_edit);
    connect(m_check, &QCheckBox::toggled, this, [this] {
        showState();
        emit changed();
    });
    connect(m_edit, &QDateEdit::dateChanged, this, [this] {
        // A date the user picks is meant to count, as in the platform's own pickers.
        if (!m_settingDate && !m_check->isChecked())
            m_check->setChecked(true);
        emit changed();
    });
    showState();
}

bool CheckedDateEdit::isChecked() const {
    return m_check->isChecked();
}

void CheckedDateEdit::setChecked(bool checked) {
    m_check->setChecked(checked);
}

QDate CheckedDateEdit::date() const {
    return m_edit->date();
}

void CheckedDateEdit::setDate(const QDate& date) {
    m_settingDate = true;
    m_edit->setDate(date);
    m_settingDate = false;
}

void CheckedDateEdit::showState() {
    // Qt's date edit cannot show a blank format, so an unticked date is drawn in the base colour.
    QPalette p = palette();
    if (!m_check->isChecked()) {
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(group, QPalette::Text, p.color(group, QPalette::Base));
    }
    m_edit->setPalette(p);
}

} // namespace palvik::registers
