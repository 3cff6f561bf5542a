#pragma once

namespace yq {

// Names the application, limits typed texts (limitTypedTexts) and loads
// Qt's own Chinese texts (the buttons of message boxes, the file chooser).
// No display name is set: Qt would append it to every window caption.
void setUpApplication();

} // namespace yq
