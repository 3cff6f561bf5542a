#pragma once

#include "pickers/batch/person_picker.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace yq {
class AppContext;
}

namespace yq::batch {

class PickRowsModel;

// 批量选取Person, caption "选择": the check-box list of sites, warehouses or
// employees that writes the ticked rows into the opener's controls.
class PersonPickerWindow : public QDialog {
    Q_OBJECT
public:
    PersonPickerWindow(AppContext& ctx, PersonPickRequest request, QWidget* parent = nullptr);

    PersonPicker& picker() { return m_picker; }

private:
    void showList();
    void buttonClicked(int index);
    void finish(const ConfirmOutcome& outcome);

    PersonPicker m_picker;
    PickRowsModel* m_model;
    QCheckBox* m_tickAll;
    QLineEdit* m_keyword;
    QTreeView* m_list;
};

} // namespace yq::batch
