#pragma once

class QScrollArea;
class QWidget;

namespace yq {

// A page that may be taller than a small screen, in a frameless scroll area
// that shows scroll bars only when the window cannot give it its size.
QScrollArea* scrollable(QWidget* page);

// Sizes a window to what it asks for, but no larger than the screen it is
// on, and centres it there.
void fitToScreen(QWidget* window);

// Centres a window on the available area of the screen it is on.
void centreOnScreen(QWidget* window);

} // namespace yq
