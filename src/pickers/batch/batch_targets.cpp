#include "pickers/batch/batch_targets.h"

#include <QComboBox>
#include <QLineEdit>

namespace yq::batch {

bool LineEditTarget::setText(const QString& text)
{
    if (!m_edit)
        return false;
    m_edit->setText(text);
    return true;
}

bool ComboTarget::setText(const QString& text)
{
    if (!m_box)
        return false;
    if (m_box->isEditable()) {
        m_box->setEditText(text);
        return true;
    }
    const int i = m_box->findText(text, Qt::MatchExactly);
    if (i < 0)
        return false;
    m_box->setCurrentIndex(i);
    return true;
}

} // namespace yq::batch
