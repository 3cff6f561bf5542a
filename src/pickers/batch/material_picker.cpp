#include "pickers/batch/material_picker.h"

#include "db/db.h"
#include "ui/value_text.h"

#include <QSqlQuery>

namespace yq::batch {

namespace {

// A code as a whole number, if it is one.
std::optional<qlonglong> codeNumber(const QString& text)
{
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qlonglong>(n) : std::nullopt;
}

} // namespace

bool readMaterialRows(Db& db, const ListSource& source, const std::optional<QString>& keyword,
                      MaterialLayout layout, const QList<int>& shown, const QString& warehouse, PickRows& rows)
{
    rows.clear();
    const QStringList fields = materialFields(layout);
    const int columns = int(fields.size());
    const bool ok = readList(db, source, keyword, [&](const QSqlQuery& q) {
        QStringList cells(columns);
        cells[0] = QLatin1Char(' ') + valueText(q.value(fields[0]));
        for (int col : shown) {
            if (col <= 0 || col >= columns)
                continue;
            if (fields[col].isEmpty()) {
                cells[col] = warehouse;
                continue;
            }
            const QVariant v = q.value(fields[col]);
            cells[col] = isNothing(v) ? materialNullText(layout, col) : valueText(v);
        }
        rows.append(std::move(cells));
    });
    rows.fillDone();
    return ok;
}

void sortMaterialRows(PickRows& rows, int col)
{
    rows.columnClick(col);
    for (int r = 0; r < rows.count(); ++r)
        if (const auto n = codeNumber(rows.text(r, 0)))
            rows.setText(r, 0, QString::number(*n));
}

MaterialPicker::MaterialPicker(Db& db, MaterialPickRequest request)
    : m_db(db), m_request(std::move(request))
{
    const MaterialMode* mode = materialMode(m_request.mode);
    m_layout = mode ? mode->layout : MaterialLayout::Designed;
}

bool MaterialPicker::fill()
{
    const MaterialMode* mode = materialMode(m_request.mode);
    if (mode && mode->keywordFilter)
        m_keywordShown = true;
    return readMaterialRows(m_db, m_request.source, m_keyword, m_layout, mode ? mode->shownColumns : QList<int>{}, {},
                            m_rows);
}

bool MaterialPicker::filter(const QString& keyword)
{
    m_keyword = keyword.trimmed();
    return fill();
}

void MaterialPicker::columnClick(int col)
{
    sortMaterialRows(m_rows, col);
}

ConfirmOutcome MaterialPicker::confirm()
{
    const MaterialMode* mode = materialMode(m_request.mode);
    if (!mode)
        return {true, false};
    return mode->stocktake ? writeStocktakeLines(*mode) : writeFirstTicked(*mode);
}

ConfirmOutcome MaterialPicker::writeFirstTicked(const MaterialMode& mode)
{
    const int r = m_rows.firstTicked();
    if (r < 0)
        return {true, false};
    for (const MaterialWrite& w : mode.writes) {
        TextTarget* target = m_request.targets.named.value(w.control);
        if (!target || !target->setText(m_rows.text(r, w.column)))
            return {false, false};
    }
    m_rows.setTicked(r, false);
    return {true, false};
}

ConfirmOutcome MaterialPicker::writeStocktakeLines(const MaterialMode& mode)
{
    GridTarget* grid = m_request.targets.grid;
    for (int r : m_rows.tickedRows()) {
        if (!grid)
            return {false, false};
        int line = -1;
        for (int g = 1; g < grid->rows(); ++g) {
            if (grid->text(g, 1).isEmpty()) {
                line = g;
                break;
            }
        }
        // No line is added: rows beyond the free lines only lose their tick.
        if (line > 0) {
            for (const MaterialWrite& w : mode.writes)
                if (!grid->setText(line, w.gridColumn, m_rows.text(r, w.column)))
                    return {false, false};
        }
        m_rows.setTicked(r, false);
    }
    return {true, false};
}

} // namespace yq::batch
