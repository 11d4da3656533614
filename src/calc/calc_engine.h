#pragma once

#include <QString>

namespace calc {

enum class Operation { None = 0, Addition = 1, Subtraction = 2, Multiplication = 3, Division = 4 };

// What a key asks the window to show besides the new display.
enum class Outcome {
    Ok,
    DivisionByZero, // warning "Nulliga ei saa jagada"
    InvalidNumber,  // the display could not be read; the state is as before the key
};

// Every key of the keypad, so that mouse, keyboard and tests share one dispatch.
enum class Key {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Comma,
    Add,
    Subtract,
    Multiply,
    Divide,
    Equals,
    Percent,
    ChangeSign,
    Backspace,
    ClearEntry,
    Clear,
    MemoryClear,
    MemoryRecall,
    MemoryAdd,
    MemorySubtract,
};

Key digitKey(int digit);

// The calculator state and the algorithm of every key. Plain values only, no widgets.
class CalcEngine {
public:
    static constexpr int kMaxDisplayLength = 21;

    Outcome press(Key key);

    Outcome kp(int digit);
    void kpkoma();
    Outcome liitmine() { return operation(Operation::Addition); }
    Outcome lahutamine() { return operation(Operation::Subtraction); }
    Outcome korrutamine() { return operation(Operation::Multiplication); }
    Outcome jagamine() { return operation(Operation::Division); }
    Outcome operation(Operation op);
    Outcome arvutamine();
    Outcome kpprotsent();
    Outcome plussmiinus();
    void kpbs();
    void kpcancele();
    void kpcancel();
    void memoryClear();
    void memoryRecall();
    Outcome memoryAdd();
    Outcome memorySubtract();

    // Resize and restore of the window: a full clear that keeps the memory value.
    void reset() { kpcancel(); }

    const QString& display() const { return m_display; }
    Operation pendingOperation() const { return m_operation; }
    double accumulator() const { return m_a; }
    double operand() const { return m_b; }
    double memory() const { return m_memory; }
    bool memoryShown() const { return m_memory != 0; }
    bool newEntry() const { return m_newEntry; }
    bool entryUsed() const { return m_entryUsed; }
    bool commaTyped() const { return m_commaTyped; }
    bool resultShown() const { return m_resultShown; }
    bool operandReloaded() const { return m_operandReloaded; }

private:
    // Runs one key; when the display cannot be read the whole state is put back.
    template <typename Step> Outcome atomically(Step step);
    double displayValue() const;
    Outcome equalsStep();
    void showResult();
    void addToMemory(double sign);

    QString m_display = QStringLiteral("0");
    Operation m_operation = Operation::None;
    double m_a = 0;
    double m_b = 0;
    double m_memory = 0;
    bool m_newEntry = false;
    bool m_entryUsed = false;
    bool m_commaTyped = false;
    bool m_resultShown = false;
    bool m_operandReloaded = false;
};

} // namespace calc
