#pragma once

#include "pickers/batch/batch_targets.h"
#include "pickers/batch/list_sources.h"
#include "pickers/batch/material_modes.h"
#include "pickers/batch/pick_rows.h"

#include <QMetaType>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
}

namespace yq::batch {

// Fills `rows` from the list (narrowed by the keyword when one is given):
// column 0 a blank followed by the code, the `shown` columns of the layout
// from their fields with the layout's null texts; a designed column without
// a field (库房名称) shows `warehouse`. Ticks are lost, the sort flag goes
// back to 0. False when the statement failed (the rows read so far stay).
bool readMaterialRows(Db& db, const ListSource& source, const std::optional<QString>& keyword,
                      MaterialLayout layout, const QList<int>& shown, const QString& warehouse, PickRows& rows);
// A header click on a material list: codes sort by their value, and
// afterwards column 0 shows them plainly, without the leading blank.
void sortMaterialRows(PickRows& rows, int col);

// How a window opens the material batch picker 批量选取. The caption is the
// window's own, "批量选取", unless the opener gives one ("单一选取").
struct MaterialPickRequest {
    int mode = 0;
    ListSource source;  // stockList(…) or materialNameList()
    QString caption;
    BatchTargets targets;
};

// The material batch picker without its widgets. A confirm never closes it:
// the user may tick and confirm again until he leaves with "退出".
class MaterialPicker {
public:
    MaterialPicker(Db& db, MaterialPickRequest request);

    const MaterialPickRequest& request() const { return m_request; }
    MaterialLayout layout() const { return m_layout; }
    QStringList headers() const { return materialHeaders(m_layout); }
    // The keyword box appears with the first fill, in every mode that filters.
    bool keywordShown() const { return m_keywordShown; }
    // The add button is not offered where the master data window itself
    // opened the picker.
    bool addOffered() const { return m_layout != MaterialLayout::NameRegister; }

    // Rebuilds the list from the current query (the opener's list, or the
    // last keyword's); ticks are lost. False when the statement failed.
    bool fill();
    // The list narrowed to rows whose 品名, 编号 or 类别2 contains the keyword,
    // ordered by 类别2, 品名; it stays the current query.
    bool filter(const QString& keyword);

    PickRows& rows() { return m_rows; }
    const PickRows& rows() const { return m_rows; }
    // Header click: codes sort by their value, and afterwards column 0 shows
    // them plainly, without the leading space.
    void columnClick(int col);

    // "确定": the uppermost ticked row into the opener's fields, or in the
    // stocktaking mode every ticked row into the sheet's first empty lines.
    ConfirmOutcome confirm();

private:
    ConfirmOutcome writeFirstTicked(const MaterialMode& mode);
    ConfirmOutcome writeStocktakeLines(const MaterialMode& mode);

    Db& m_db;
    MaterialPickRequest m_request;
    MaterialLayout m_layout;
    std::optional<QString> m_keyword;
    bool m_keywordShown = false;
    PickRows m_rows;
};

} // namespace yq::batch

Q_DECLARE_METATYPE(yq::batch::MaterialPickRequest)
