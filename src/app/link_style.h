#pragma once

class QLabel;

namespace palvik::app {

// The program's link style: a label under the pointer that opens something is underlined and blue.
void setLinkStyle(QLabel* label, bool on);

} // namespace palvik::app
