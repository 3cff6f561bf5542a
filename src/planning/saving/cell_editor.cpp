#include "planning/saving/cell_editor.h"

#include "seams/prompt.h"
#include "sheets/sheet_reader.h"
#include "ui/list_grid.h"
#include "util/numbers.h"

#include <QKeyEvent>

namespace yq::saving {

CellEditor::CellEditor(ListGrid* grid, QList<int> columns, Prompt& prompt)
    : QLineEdit(grid->viewport()), m_grid(grid), m_columns(std::move(columns)), m_prompt(prompt)
{
    setObjectName(QStringLiteral("TxtIn"));
    hide();
    installEventFilter(this);
    connect(grid, &ListGrid::clicked, this, [this](const QModelIndex& index) { edit(index.row() + 1, index.column()); });
}

void CellEditor::edit(int row, int col)
{
    commit();
    if (row < 1 || row > m_grid->dataRows() || !m_columns.contains(col)) {
        hide();
        return;
    }
    m_row = row;
    m_col = col;
    setGeometry(m_grid->visualRect(m_grid->model()->index(row - 1, col)));
    setText(m_grid->text(row, col));
    show();
    setFocus();
    selectAll();
}

void CellEditor::commit()
{
    if (m_row < 1 || m_row > m_grid->dataRows()) {
        forget();
        return;
    }
    const int row = m_row;
    m_grid->setText(row, m_col, plainNumber(leadingNumber(text())));
    m_row = 0;
    hide();
    emit committed(row, m_col);
}

void CellEditor::forget()
{
    m_row = 0;
    hide();
}

bool CellEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            commit();
            return true;
        }
        const QString t = key->text();
        const bool allowed = key->key() == Qt::Key_Backspace || t == QStringLiteral(".") ||
                             (t.size() == 1 && t.at(0).isDigit());
        if (!allowed) {
            m_prompt.message(QStringLiteral("必须为数字!"));
            return true;
        }
    } else if (watched == this && event->type() == QEvent::FocusOut && isVisible()) {
        commit();
    }
    return QLineEdit::eventFilter(watched, event);
}

} // namespace yq::saving
