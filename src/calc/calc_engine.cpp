#include "calc_engine.h"

#include "number_text.h"

namespace calc {

namespace {

struct InvalidDisplay {};

} // namespace

Key digitKey(int digit) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + digit);
}

template <typename Step> Outcome CalcEngine::atomically(Step step) {
    const CalcEngine saved = *this;
    try {
        return step();
    } catch (const InvalidDisplay&) {
        *this = saved;
        return Outcome::InvalidNumber;
    }
}

double CalcEngine::displayValue() const {
    const auto value = parseNumber(m_display);
    if (!value)
        throw InvalidDisplay{};
    return *value;
}

Outcome CalcEngine::press(Key key) {
    switch (key) {
    case Key::Comma:
        kpkoma();
        return Outcome::Ok;
    case Key::Add:
        return liitmine();
    case Key::Subtract:
        return lahutamine();
    case Key::Multiply:
        return korrutamine();
    case Key::Divide:
        return jagamine();
    case Key::Equals:
        return arvutamine();
    case Key::Percent:
        return kpprotsent();
    case Key::ChangeSign:
        return plussmiinus();
    case Key::Backspace:
        kpbs();
        return Outcome::Ok;
    case Key::ClearEntry:
        kpcancele();
        return Outcome::Ok;
    case Key::Clear:
        kpcancel();
        return Outcome::Ok;
    case Key::MemoryClear:
        memoryClear();
        return Outcome::Ok;
    case Key::MemoryRecall:
        memoryRecall();
        return Outcome::Ok;
    case Key::MemoryAdd:
        return memoryAdd();
    case Key::MemorySubtract:
        return memorySubtract();
    default:
        return kp(static_cast<int>(key) - static_cast<int>(Key::Digit0));
    }
}

Outcome CalcEngine::kp(int digit) {
    return atomically([&] {
        const QString d = QString::number(digit);
        if (m_newEntry)
            m_display = QStringLiteral("0");
        if (m_display.size() < kMaxDisplayLength)
            m_display += d;
        // Drops the leading zero: "0" then 5 reads "5", "00" reads "0".
        if (displayValue() == digit && !m_commaTyped)
            m_display = d;
        if (m_resultShown)
            m_operation = Operation::None;
        m_newEntry = false;
        m_entryUsed = false;
        return Outcome::Ok;
    });
}

void CalcEngine::kpkoma() {
    if (!m_commaTyped) {
        if (m_newEntry)
            m_display = QStringLiteral("0,");
        else if (m_display.size() < kMaxDisplayLength - 1)
            m_display += QLatin1Char(',');
    }
    if (m_resultShown)
        m_operation = Operation::None;
    m_newEntry = false;
    m_entryUsed = false;
    m_commaTyped = true;
}

Outcome CalcEngine::operation(Operation op) {
    return atomically([&] {
        // Without precedence: a typed number first completes the pending operation. A division
        // by zero there only warns; the new operator still takes the displayed value.
        Outcome outcome = Outcome::Ok;
        if (!m_entryUsed)
            outcome = equalsStep();
        m_operation = op;
        m_a = displayValue();
        m_b = m_a;
        m_newEntry = true;
        m_entryUsed = true;
        m_commaTyped = false;
        m_resultShown = false;
        return outcome;
    });
}

Outcome CalcEngine::arvutamine() {
    return atomically([&] { return equalsStep(); });
}

Outcome CalcEngine::equalsStep() {
    if (m_operation == Operation::None)
        return Outcome::Ok;
    double b = m_b;
    if (!m_newEntry)
        b = displayValue();
    bool reloaded = m_operandReloaded;
    if (!reloaded) {
        b = displayValue();
        reloaded = true;
    }
    // Nothing changes on a division by zero, so the user can type another divisor.
    if (m_operation == Operation::Division && b == 0)
        return Outcome::DivisionByZero;
    m_b = b;
    m_operandReloaded = reloaded;
    switch (m_operation) {
    case Operation::Addition:
        m_a += m_b;
        break;
    case Operation::Subtraction:
        m_a -= m_b;
        break;
    case Operation::Multiplication:
        m_a *= m_b;
        break;
    case Operation::Division:
        m_a /= m_b;
        break;
    case Operation::None:
        break;
    }
    showResult();
    return Outcome::Ok;
}

Outcome CalcEngine::kpprotsent() {
    return atomically([&] {
        if (m_operation == Operation::None)
            return Outcome::Ok;
        m_b = displayValue();
        switch (m_operation) {
        case Operation::Addition:
            m_a = m_a + m_a * m_b * 0.01;
            break;
        case Operation::Subtraction:
            m_a = m_a - m_a * m_b * 0.01;
            break;
        case Operation::Multiplication:
            m_a = m_b * 0.01 * m_a;
            break;
        case Operation::Division:
            if (m_b == 0) {
                kpcancel();
                return Outcome::DivisionByZero;
            }
            m_a = m_a / (m_b * 0.01);
            break;
        case Operation::None:
            break;
        }
        showResult();
        return Outcome::Ok;
    });
}

void CalcEngine::showResult() {
    m_display = formatNumber(m_a);
    m_newEntry = true;
    m_entryUsed = true;
    m_commaTyped = false;
    m_resultShown = true;
}

Outcome CalcEngine::plussmiinus() {
    return atomically([&] {
        if (displayValue() != 0) {
            if (m_display.startsWith(QLatin1Char('-')))
                m_display.remove(0, 1);
            else
                m_display.prepend(QLatin1Char('-'));
        }
        return Outcome::Ok;
    });
}

void CalcEngine::kpbs() {
    if (m_resultShown)
        return;
    if (m_display.size() <= 1) {
        m_display = QStringLiteral("0");
        return;
    }
    if (m_display.endsWith(QLatin1Char(',')))
        m_commaTyped = false;
    m_display.chop(1);
    if (m_display == QLatin1String("-"))
        m_display = QStringLiteral("0");
}

void CalcEngine::kpcancele() {
    m_display = QStringLiteral("0");
    m_newEntry = false;
    m_entryUsed = false;
    m_commaTyped = false;
}

void CalcEngine::kpcancel() {
    m_operation = Operation::None;
    m_a = 0;
    m_b = 0;
    m_resultShown = false;
    m_operandReloaded = false;
    kpcancele();
}

void CalcEngine::memoryClear() {
    m_memory = 0;
}

void CalcEngine::memoryRecall() {
    m_display = formatNumber(m_memory);
    m_newEntry = true;
    m_operandReloaded = false;
    // A recalled number counts as one with its comma: a following digit keeps the leading zero.
    m_commaTyped = true;
}

Outcome CalcEngine::memoryAdd() {
    return atomically([&] {
        addToMemory(1);
        return Outcome::Ok;
    });
}

Outcome CalcEngine::memorySubtract() {
    return atomically([&] {
        addToMemory(-1);
        return Outcome::Ok;
    });
}

void CalcEngine::addToMemory(double sign) {
    m_memory += sign * displayValue();
    m_newEntry = true;
    m_commaTyped = false;
}

} // namespace calc
