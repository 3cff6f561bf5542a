#pragma once

#include "pickers/doc_query/query_dialog.h"

class QDateEdit;
class QLineEdit;

namespace yq::docquery {

// 原材料单据查询: the condition dialog behind the query key of the material,
// plan, budget, rental and supply-contract windows. It finds the documents
// of its code and hands them back to the opener (outcome()); a refused or
// failed query leaves it open with its conditions.
class DocQueryDialog : public QueryDialog {
    Q_OBJECT
public:
    DocQueryDialog(AppContext& ctx, int code, QWidget* parent = nullptr);

private:
    void build();
    void query();
    void clearConditions();
    void dateChanged(int index, const QDate& date);

    QLineEdit* m_txt[3] = {};
    QDateEdit* m_dtp[3] = {};
};

} // namespace yq::docquery
