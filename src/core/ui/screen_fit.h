#pragma once

class QScrollArea;
class QSize;
class QWidget;

namespace yq {

// A page that may be taller than a small screen, in a frameless scroll area
// that shows scroll bars only when the window cannot give it its size.
QScrollArea* scrollable(QWidget* page);

// Sizes a window to what it asks for, but no larger than the screen it is
// on, and centres it there.
void fitToScreen(QWidget* window);
// The same for a window that prefers a size of its own (its lists want
// room): at least that size when the screen has it.
void fitToScreen(QWidget* window, const QSize& preferred);

// Centres a window on the available area of the screen it is on.
void centreOnScreen(QWidget* window);

} // namespace yq
