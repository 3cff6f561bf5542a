#pragma once

#include "pickers/doc_query/query_dialog.h"

class QDateEdit;
class QLineEdit;

namespace yq::docquery {

// 工资表查询: the condition dialog of the wage, income, expense, transport,
// stock, wage-settlement, crew and payroll registers and of the contract-party
// and claim-item windows. One of its four panels serves the caller's code;
// a query hands what it found back to the opener (outcome()) and closes.
class CondQueryDialog : public QueryDialog {
    Q_OBJECT
public:
    CondQueryDialog(AppContext& ctx, int code, QWidget* parent = nullptr);

private:
    QWidget* general();
    QWidget* parties();
    QWidget* claimItems();
    QWidget* stock();
    void query();
    void clear(const QStringList& boxes);

    QLineEdit* m_txt[6] = {};
    QDateEdit* m_dtp[3] = {};
};

} // namespace yq::docquery
