#pragma once

#include <QDialog>
#include <QList>

class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace yq {
class AppContext;
class AttachmentPanel;
class ListGrid;
struct WindowArgs;
}

namespace yq::contracts {

inline const QString kContractQueryWindow = QStringLiteral("供销合同综合查询");

// 供销合同综合查询: the supply contracts in the user's scope and, for the one
// clicked, its sheet, lines with deliveries, receipts, payments, settlement,
// attachments and payment milestones. It writes nothing but attachments.
class ContractQueryWindow : public QDialog {
    Q_OBJECT
public:
    ContractQueryWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    // Shows the contract of list row `row` (MSF(0)).
    void showContract(int row);
    void resetSheet();
    void search(const QString& text);

protected:
    QSize sizeHint() const override { return QDialog::sizeHint().expandedTo(QSize(1400, 860)); }

private:
    QWidget* buildSheet();
    QWidget* buildSettlementTab();
    void clearSheet();
    void fillTab(int tab);
    void showHistory();

    AppContext& m_ctx;
    QLineEdit* m_search = nullptr;        // TxtMh(0)
    ListGrid* m_list = nullptr;           // MSF(0)
    QList<QLineEdit*> m_txt;              // Txt(0) … Txt(23)
    QList<QLineEdit*> m_settlement;       // TxtJs(0) … TxtJs(15)
    QRadioButton* m_settled = nullptr;    // OptJSzt(0)
    QRadioButton* m_open = nullptr;       // OptJSzt(1)
    ListGrid* m_lines = nullptr;          // MSH
    ListGrid* m_deliveries = nullptr;     // MSF(1)
    ListGrid* m_payments = nullptr;       // MSF(2)
    ListGrid* m_milestones = nullptr;     // MSF(3)
    QTabWidget* m_tabs = nullptr;         // SSTab1
    AttachmentPanel* m_attach = nullptr;
};

} // namespace yq::contracts
