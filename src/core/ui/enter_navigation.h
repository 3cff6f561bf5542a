#pragma once

class QWidget;

namespace yq {

// Makes Enter move the focus to the next field, as Tab does, everywhere in
// the window (entry windows are filled from the keyboard). Enter never
// presses a button; a multi-line editor keeps its Enter.
void installEnterNavigation(QWidget* window);

// A widget with this property set true handles Enter itself (the cell
// editors of the line grids walk from figure to figure).
inline constexpr const char* kOwnEnter = "yqOwnEnter";

} // namespace yq
