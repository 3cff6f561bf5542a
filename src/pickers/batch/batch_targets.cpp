#include "pickers/batch/batch_targets.h"

#include "documents/line_sink.h"
#include "ui/list_grid.h"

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

int ListGridTarget::rows() const
{
    return m_grid ? m_grid->rows() : 0;
}

QString ListGridTarget::text(int row, int col) const
{
    return m_grid ? m_grid->text(row, col) : QString();
}

bool ListGridTarget::setText(int row, int col, const QString& text)
{
    if (!m_grid || row < 1 || row >= m_grid->rows() || col < 0 || col >= m_grid->cols())
        return false;
    m_grid->setText(row, col, text);
    return true;
}

bool ListGridTarget::appendRow(const QStringList& cells)
{
    if (!m_grid)
        return false;
    if (m_grid->fixedCols() < 1) {
        m_grid->appendRow(cells);
        return true;
    }
    const int row = m_grid->appendRow(cells.mid(1));
    m_grid->setText(row, 0, cells.value(0));
    return true;
}

int LineSinkTarget::rows() const
{
    return m_lines ? m_lines->lineRowCount() + 1 : 0;
}

QString LineSinkTarget::text(int row, int col) const
{
    return m_lines ? m_lines->lineCell(row, col) : QString();
}

bool LineSinkTarget::setText(int row, int col, const QString& text)
{
    if (!m_lines || row < 1 || row > m_lines->lineRowCount())
        return false;
    m_lines->setLineCell(row, col, text);
    return true;
}

bool LineSinkTarget::appendRow(const QStringList& cells)
{
    const int row = m_lines ? m_lines->appendLineRow() : 0;
    if (row < 1)
        return false;
    for (int col = 1; col < cells.size(); ++col)
        m_lines->setLineCell(row, col, cells[col]);
    return true;
}

} // namespace yq::batch
