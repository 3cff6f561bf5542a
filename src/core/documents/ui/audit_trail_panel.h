#pragma once

#include "documents/audit_trail.h"

#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;

namespace yq {

// The six audit levels of a shown document: the frame FrmSh with the
// read-only boxes TxtSh(0)–TxtSh(23) and their labels Lab(0)–Lab(23). Level
// k owns the indexes 4k−4 … 4k−1: state, auditor, date, opinion for level
// 1; state, auditor, opinion, date for the others. Each label sits before
// the box of the same index; the state label captions the level
// ("一级审核：" …).
class AuditTrailPanel : public QWidget {
    Q_OBJECT
public:
    explicit AuditTrailPanel(QWidget* parent = nullptr);

    // Shows the trail for its depth: levels 1 … depth filled and the rows
    // above it hidden; a depth outside 0–6 shows six empty rows. Depth 0
    // (no audit) hides the frame and returns true: the window then fronts
    // its attachment tab. Otherwise returns false.
    bool showTrail(const AuditTrailView& trail);
    // Empties every box and hides the frame.
    void clear();

    // The box and label indexes of a level's fields.
    static int stateIndex(int level) { return 4 * level - 4; }
    static int auditorIndex(int level) { return 4 * level - 3; }
    static int dateIndex(int level) { return level == 1 ? 2 : 4 * level - 1; }
    static int opinionIndex(int level) { return level == 1 ? 3 : 4 * level - 2; }

private:
    void showLevel(int level, bool shown);
    void setBox(int index, const QString& text);

    QFrame* m_frame;
    std::array<QLineEdit*, 24> m_boxes{};
    std::array<QLabel*, 24> m_labels{};
};

} // namespace yq
