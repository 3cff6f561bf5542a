#include "pickers/material/hand_over.h"

#include "documents/line_sink.h"
#include "pickers/batch/pick_rows.h"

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
            batch::TextTarget* target = m_opener.fields.value(w.field);
            if (!target || !target->setText(value(w, row)))
                return false;
        }
        return true;
    }

    bool line(int row)
    {
        LineSink* sink = m_opener.lines;
        if (!sink)
            return false;
        int at = m_rule.kind == Kind::AppendLines ? -1 : blankLine(*sink);
        if (at < 0) {
            if (m_rule.kind != Kind::AppendLines && !m_rule.append)
                return true;  // not placed: only unticked
            // A new last row, numbered in column 0.
            at = sink->appendLineRow();
            if (at < 1)
                return false;
            sink->setLineCell(at, 0, QString::number(at));
        }
        for (const CellWrite& w : m_rule.writes)
            if (applies(w))
                sink->setLineCell(at, w.column, value(w, row));
        return true;
    }

private:
    // The first line row whose test cell holds the empty text; a cell
    // holding blanks is used.
    int blankLine(const LineSink& sink) const
    {
        const int rows = sink.lineRowCount();
        for (int r = 1; r <= rows; ++r)
            if (sink.lineCell(r, m_rule.testColumn).isEmpty())
                return r;
        return -1;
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
        batch::TextTarget* target = opener.fields.value(rule.warehouseBack);
        if (!target || !target->setText(warehouse))
            return {false, false};
    }
    return {};
}

} // namespace yq::matpick
