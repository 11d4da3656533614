#include "calc_keys.h"

#include <Qt>

namespace calc {

KeyboardInput keyboardInput(int qtKey, const QString& text) {
    if (qtKey == Qt::Key_Backspace)
        return {KeyboardInput::Press, Key::Backspace};
    if (text.size() != 1)
        return {};
    const QChar c = text.front();
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return {KeyboardInput::Press, digitKey(c.unicode() - '0')};
    switch (c.unicode()) {
    case ',':
    case '.':
        return {KeyboardInput::Press, Key::Comma};
    case '%':
    case 'p':
    case 'P':
        return {KeyboardInput::Press, Key::Percent};
    case '+':
        return {KeyboardInput::Press, Key::Add};
    case '-':
        return {KeyboardInput::Press, Key::Subtract};
    case '*':
        return {KeyboardInput::Press, Key::Multiply};
    case '/':
        return {KeyboardInput::Press, Key::Divide};
    // Not among the original keys, but users of any calculator reach for it.
    case '=':
        return {KeyboardInput::Press, Key::Equals};
    case 'b':
    case 'B':
        return {KeyboardInput::Press, Key::Backspace};
    case 'q':
    case 'Q':
        return {KeyboardInput::Quit, Key::Equals};
    default:
        return {};
    }
}

} // namespace calc
