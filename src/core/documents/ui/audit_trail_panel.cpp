#include "documents/ui/audit_trail_panel.h"

#include "rights/function_catalog.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace yq {

namespace {

constexpr int kLevels = 6;

} // namespace

AuditTrailPanel::AuditTrailPanel(QWidget* parent) : QWidget(parent), m_frame(new QFrame(this))
{
    m_frame->setObjectName(QStringLiteral("FrmSh"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_frame);
    outer->addStretch();

    auto* grid = new QGridLayout(m_frame);
    // One row per level, the fields in the same order on every row.
    for (int level = 1; level <= kLevels; ++level) {
        const std::array<std::pair<int, QString>, 4> fields = {{
            {stateIndex(level), auditLevelSuffix(level) + QStringLiteral("：")},
            {auditorIndex(level), QStringLiteral("审核人：")},
            {dateIndex(level), QStringLiteral("审核日期：")},
            {opinionIndex(level), QStringLiteral("审核意见：")},
        }};
        for (int f = 0; f < 4; ++f) {
            const auto& [i, caption] = fields[f];
            m_labels[i] = new QLabel(caption, m_frame);
            m_labels[i]->setObjectName(QStringLiteral("Lab(%1)").arg(i));
            m_boxes[i] = new QLineEdit(m_frame);
            m_boxes[i]->setObjectName(QStringLiteral("TxtSh(%1)").arg(i));
            m_boxes[i]->setReadOnly(true);
            m_labels[i]->setBuddy(m_boxes[i]);
            grid->addWidget(m_labels[i], level - 1, 2 * f, Qt::AlignRight);
            grid->addWidget(m_boxes[i], level - 1, 2 * f + 1);
        }
    }
    grid->setColumnStretch(7, 1); // the opinion takes the room left
    m_frame->hide();
}

void AuditTrailPanel::showLevel(int level, bool shown)
{
    for (int i = stateIndex(level); i <= stateIndex(level) + 3; ++i) {
        m_boxes[i]->setVisible(shown);
        m_labels[i]->setVisible(shown);
    }
}

void AuditTrailPanel::setBox(int index, const QString& text)
{
    m_boxes[index]->setText(text);
    m_boxes[index]->setCursorPosition(0); // a long opinion shows its beginning
}

bool AuditTrailPanel::showTrail(const AuditTrailView& trail)
{
    clear();
    if (trail.depth == 0)
        return true;
    const bool known = trail.depth >= 1 && trail.depth <= kLevels;
    for (int level = 1; level <= kLevels; ++level) {
        const bool shown = !known || level <= trail.depth;
        showLevel(level, shown);
        if (!known || !shown)
            continue;
        const AuditLevelView& v = trail.levels[level - 1];
        setBox(stateIndex(level), v.state);
        setBox(auditorIndex(level), v.auditor);
        setBox(dateIndex(level), v.date.left(10)); // a stored time of day is not shown
        setBox(opinionIndex(level), v.opinion);
    }
    m_frame->show();
    return false;
}

void AuditTrailPanel::clear()
{
    for (QLineEdit* box : m_boxes)
        box->clear();
    m_frame->hide();
}

} // namespace yq
