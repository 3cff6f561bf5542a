#pragma once

#include "documents/ui/audit_window_base.h"

#include <QHash>
#include <QList>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace yq {
class ListGrid;
}

namespace yq::contracts {

inline const QString kContractAuditWindow = QStringLiteral("供销合同审核管理");

// 供销合同审核管理: the audit of supply contracts at one level, the contract
// shown read-only beside the lists.
class ContractAuditWindow : public AuditWindowBase {
    Q_OBJECT
public:
    ContractAuditWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

protected:
    bool showDocument(const AuditListRow& row) override;
    void clearDocument() override;
    QStringList listCells(const AuditListRow& row) const override;
    void prepareListCells(int list, const QList<AuditListRow>& rows) override;

private:
    QList<QLineEdit*> m_txt;   // Txt(0) … Txt(15), Txt(17) … Txt(19); Txt(16) is m_remark
    QPlainTextEdit* m_remark = nullptr; // Txt(16)
    QCheckBox* m_priceLock = nullptr;   // CK
    ListGrid* m_lines = nullptr;        // MSH
    QHash<QString, QStringList> m_cells;
};

} // namespace yq::contracts
