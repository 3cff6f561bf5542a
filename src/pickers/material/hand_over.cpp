#include "pickers/material/hand_over.h"

#include "pickers/batch/pick_rows.h"

#include <algorithm>

namespace yq::matpick {

namespace {

using Kind = HandOverRule::Kind;
using From = CellWrite::From;

const QString kGivingBack = QStringLiteral("还");

class Walk {
public:
    Walk(const HandOverRule& rule, batch::PickRows& rows, const StockPickRequest& opener)
        : m_rule(rule), m_rows(rows), m_opener(opener)
    {
    }

    // False when a target refused a value.
    bool fields(int row)
    {
        for (const CellWrite& w : m_rule.writes) {
            if (!applies(w))
                continue;
            batch::TextTarget* target = m_opener.targets.named.value(w.field);
            if (!target || !target->setText(value(w, row)))
                return false;
        }
        return true;
    }

    bool line(int row)
    {
        batch::GridTarget* grid = m_opener.targets.grid;
        if (!grid)
            return false;
        if (m_rule.kind == Kind::AppendLines)
            return append(*grid, row);
        const int line = blankLine(*grid);
        if (line < 0)
            return m_rule.append ? append(*grid, row) : true;  // not placed: only unticked
        for (const CellWrite& w : m_rule.writes)
            if (applies(w) && !grid->setText(line, w.column, value(w, row)))
                return false;
        return true;
    }

private:
    // The first line row whose test cell holds the empty text; a cell
    // holding blanks is used.
    int blankLine(const batch::GridTarget& grid) const
    {
        for (int r = 1; r < grid.rows(); ++r)
            if (grid.text(r, m_rule.testColumn).isEmpty())
                return r;
        return -1;
    }

    // A new last row numbered as the grid's rows before it (the header line
    // counted), with the row's values in their columns.
    bool append(batch::GridTarget& grid, int row) const
    {
        int width = 1;
        for (const CellWrite& w : m_rule.writes)
            width = std::max(width, w.column + 1);
        QStringList cells(width);
        for (const CellWrite& w : m_rule.writes)
            if (applies(w))
                cells[w.column] = value(w, row);
        cells[0] = QString::number(grid.rows());
        return grid.appendRow(cells);
    }

    bool applies(const CellWrite& w) const
    {
        return w.from != From::ItemOnReturn || (m_opener.businessType && m_opener.businessType() == kGivingBack);
    }

    QString value(const CellWrite& w, int row) const
    {
        return w.from == From::Text ? w.text : m_rows.text(row, w.item);
    }

    const HandOverRule& m_rule;
    batch::PickRows& m_rows;
    const StockPickRequest& m_opener;
};

} // namespace

batch::ConfirmOutcome handOver(const HandOverRule& rule, batch::PickRows& rows, const StockPickRequest& opener,
                               const QString& warehouse)
{
    Walk walk(rule, rows, opener);
    switch (rule.kind) {
    case Kind::None:
        return {};
    case Kind::FirstToFields: {
        const int r = rows.firstTicked();
        if (r < 0)
            return {};
        if (!walk.fields(r))
            return {false, false};
        rows.setTicked(r, false);
        return {};
    }
    case Kind::Lines:
    case Kind::AppendLines:
        for (int r : rows.tickedRows()) {
            if (!walk.line(r))
                return {false, false};
            rows.setTicked(r, false);
        }
        break;
    }
    // An empty picker warehouse (none chosen yet) leaves the opener's as it was.
    if (!rule.warehouseBack.isEmpty() && !warehouse.isEmpty()) {
        batch::TextTarget* target = opener.targets.named.value(rule.warehouseBack);
        if (!target || !target->setText(warehouse))
            return {false, false};
    }
    return {};
}

} // namespace yq::matpick
