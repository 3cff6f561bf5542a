#pragma once

#include "pickers/batch/material_picker.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace yq {
class AppContext;
}

namespace yq::batch {

class PickRowsModel;

// 批量选取, the material batch picker: stock items (or material names) with
// check boxes; "确定" writes into the opener and leaves the dialog open,
// "增加" adds stock items in the material master data window.
class MaterialPickerWindow : public QDialog {
    Q_OBJECT
public:
    MaterialPickerWindow(AppContext& ctx, MaterialPickRequest request, QWidget* parent = nullptr);

    MaterialPicker& picker() { return m_picker; }

private:
    void fillList();
    void addMaterials();

    AppContext& m_ctx;
    MaterialPicker m_picker;
    PickRowsModel* m_model;
    QLabel* m_keywordLabel;
    QLineEdit* m_keyword;
    QTreeView* m_list;
};

} // namespace yq::batch
