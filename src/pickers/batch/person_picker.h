#pragma once

#include "pickers/batch/batch_targets.h"
#include "pickers/batch/list_sources.h"
#include "pickers/batch/person_modes.h"
#include "pickers/batch/pick_rows.h"

#include <QList>
#include <QMetaType>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
struct Session;
}

namespace yq::batch {

// How a window opens the selection dialog 批量选取Person.
struct PersonPickRequest {
    int mode = 0;
    std::optional<ListSource> source;  // default: the mode's list within the user's scope
    bool showTickAll = false;          // show the select-all box "全选"
    bool hideConfirm = false;          // hide "确定": rows are taken by double click
    BatchTargets targets;
};

// The mode's list: the user's sites, his warehouses or every employee.
ListSource defaultPersonSource(int mode, const Session& session);

// The selection dialog without its widgets: the list of the mode, its
// keyword filter, sorting, ticks and the confirm that writes the ticked rows
// through the opener's targets.
class PersonPicker {
public:
    PersonPicker(Db& db, const Session& session, PersonPickRequest request);

    const PersonPickRequest& request() const { return m_request; }
    PersonLayout layout() const { return m_layout; }
    // The headers the list shows and their widths in twips.
    const QStringList& headers() const { return m_headers; }
    const QList<int>& headerWidths() const { return m_widths; }

    // Fills the list from the mode's list; false when the statement failed
    // (the list is then empty).
    bool load();
    // Refills it with the rows whose name columns contain the keyword (ticks
    // are lost); false when the statement failed.
    bool filter(const QString& keyword);

    PickRows& rows() { return m_rows; }
    const PickRows& rows() const { return m_rows; }
    void columnClick(int col) { m_rows.columnClick(col); }
    void tickAll(bool on) { m_rows.tickAll(on); }

    // "确定": writes the ticked rows by the mode's rule and unticks them.
    ConfirmOutcome confirm();
    // A double click ticks the row and confirms.
    ConfirmOutcome doubleClick(int row);

private:
    bool fill(const std::optional<QString>& keyword);

    Db& m_db;
    PersonPickRequest m_request;
    ListSource m_source;
    PersonLayout m_layout;
    QStringList m_headers;
    QList<int> m_widths;
    PickRows m_rows;
};

} // namespace yq::batch

Q_DECLARE_METATYPE(yq::batch::PersonPickRequest)
