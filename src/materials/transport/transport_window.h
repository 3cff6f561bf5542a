#pragma once

#include "documents/ui/entry_window_base.h"
#include "materials/transport/transport_job.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace yq {
class WindowRegistry;
}

namespace yq::transport {

// 运输登记: one freight job per document on the document kit. A paid job in
// force books one funds-flow row; the lock follows the audit and the
// settlement.
class TransportWindow : public EntryWindowBase {
    Q_OBJECT
public:
    TransportWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    TransportJob job() const;

protected:
    void clearDocument() override;
    void prepareNew(const QString& shownNumber) override;
    bool checkInput() override;
    bool beforeSave() override;
    bool writeRows(Db& db, const QString& key, const AuditStart& audit) override;
    void afterSave(const DocumentOutcome& outcome) override;
    bool loadDocument(const QString& key) override;
    void print() override;
    void runQuery() override;
    QList<QStringList> listRowsFor(const QString& key) override;
    QString documentKey() const override;
    void setDocumentKey(const QString& key) override;
    QString documentSite() const override;

private:
    void applyPaymentRule();
    void fillCarrierLists();
    bool fillPrint(const QString& key);
    void showNote(); // the filled work table on the chosen paper

    QLineEdit* m_txt[9] = {};   // Txt(0) … Txt(8); Txt(5) is the remark below
    QPlainTextEdit* m_remark = nullptr; // Txt(5)
    QComboBox* m_cmb[6] = {};   // Cmb(0) … Cmb(5)
    QComboBox* m_mode = nullptr;   // CmbFkFs
    QComboBox* m_bank = nullptr;   // CmbBank
    QLineEdit* m_bankNo = nullptr; // TxtBankNo
    QDateEdit* m_picker = nullptr; // DTP
    QWidget* m_findBank = nullptr; // CmdFind
    TransportJob m_pending;
};

void registerTransportWindows(WindowRegistry& registry);

} // namespace yq::transport
