#pragma once

#include "pickers/generic/pick_query.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QToolButton;

namespace yq {

class AppContext;
class ListGrid;
class WindowRegistry;

namespace pickers {

// How a window opens the picker.
struct PickRequest {
    int mode = 0;
    QString caption;      // what is picked; empty keeps "银行帐号查询"
    bool showAdd = true;  // the add button "添加"
    // The calling window's site, supplier or contract that the mode's list
    // depends on (modes 18, 29, 41 to 45, 48, 49).
    QString callerValue;
};

// "银行帐号查询": lists the records of a mode, narrows them by a typed
// keyword, opens the master-data window of the listed kind for a user with
// the right, and hands one chosen row back.
class GenericPicker : public QDialog {
    Q_OBJECT
public:
    GenericPicker(AppContext& ctx, PickRequest request, QWidget* parent = nullptr);

    // The chosen row; nullopt while none was chosen.
    const std::optional<PickResult>& chosen() const { return m_chosen; }

    // "确定" (`Cmd1`) and a double-click on a data row choose the current row.
    void choose();
    // "添加" (`CmdAdd`).
    void add();

private:
    void show(const PickTable& table);
    void reload();
    void filter(const QString& keyword);

    AppContext& m_ctx;
    PickRequest m_request;
    ListGrid* m_grid = nullptr;
    QLineEdit* m_keyword = nullptr;
    QToolButton* m_add = nullptr;
    std::optional<PickResult> m_chosen;
};

// Shows the picker modally; the chosen row, or nullopt when it was closed
// without a choice.
std::optional<PickResult> pickOne(AppContext& ctx, const PickRequest& request, QWidget* parent = nullptr);

// For the callers whose fields a mode fills (19 to 22, 25, 26, 44, 45):
// writes the chosen row into the caller's own controls named by the mode.
void fillCallerFields(QWidget& caller, int mode, const PickResult& result);

void registerPickerWindows(WindowRegistry& registry);

} // namespace pickers
} // namespace yq
