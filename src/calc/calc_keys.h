#pragma once

#include "calc_engine.h"

#include <QString>

namespace calc {

// What a key typed on the keyboard means to the calculator.
struct KeyboardInput {
    enum Kind { Ignored, Press, Quit };
    Kind kind = Ignored;
    Key key = Key::Equals;
};

// Maps a key event (Qt key code and its text) to a calculator key. Enter and the clear key
// are not here: they are shortcuts of the "Tulemus" menu.
KeyboardInput keyboardInput(int qtKey, const QString& text);

} // namespace calc
