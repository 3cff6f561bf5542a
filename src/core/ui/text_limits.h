#pragma once

class QCoreApplication;

namespace yq {

// Longest text a user may type into a one-line box whose window sets no
// length of its own. Both databases then take every typed name, and no
// search text is too long for them.
inline constexpr int kTypedTextLimit = 255;

// From now on every one-line box of the application (an editable combo
// box's too) that has no length of its own takes at most kTypedTextLimit
// characters; a box given a length keeps it.
void limitTypedTexts(QCoreApplication* app);

} // namespace yq
