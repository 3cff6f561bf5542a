#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace yq {

// The pictures of the main windows' buttons, drawn rather than shipped: a
// rounded tile in a colour with one or two characters on it.
QIcon tileIcon(const QString& glyph, const QColor& color, int size = 64);

// A calm colour chosen by a text, so a function keeps its colour everywhere.
QColor colourFor(const QString& text);

} // namespace yq
