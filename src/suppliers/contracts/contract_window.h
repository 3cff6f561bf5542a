#pragma once

#include "documents/ui/entry_window_base.h"
#include "suppliers/contracts/contract_store.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace yq {
class LineGrid;
class ListGrid;
class WindowRegistry;
}

namespace yq::contracts {

class ContractTextTransfer;

inline const QString kContractWindow = QStringLiteral("供销合同");
inline const QString kScheduleWindow = QStringLiteral("FrmFkjdsz");

// 供销合同: supply contracts on the document kit's entry window, with the
// contract text under the key "扫描件" and the payment schedule tab.
class ContractWindow : public EntryWindowBase {
    Q_OBJECT
public:
    ContractWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    LineGrid* lines() const { return m_lines; }
    ListGrid* schedule() const { return m_schedule; }
    ContractHeader header() const;
    // The entries of the key "扫描件": "cjht", "scht", "xzht".
    void contractText(const QString& entry);
    void addSchedule();           // Cmd(0)
    void openScheduleRow(int row); // MSFJd double-click

protected:
    void clearDocument() override;
    void prepareNew(const QString& shownNumber) override;
    bool checkInput() override;
    bool writeRows(Db& db, const QString& key, const AuditStart& audit) override;
    DocumentOutcome runDelete(AuditEngine& engine, const QString& key, const QByteArray& fingerprint) override;
    void afterSave(const DocumentOutcome& outcome) override;
    bool loadDocument(const QString& key) override;
    void afterLoad() override;
    void setLocked(bool locked) override;
    void runQuery() override;
    QList<QStringList> listRowsFor(const QString& key) override;
    QString documentKey() const override;
    void setDocumentKey(const QString& key) override;
    QString documentSite() const override;

private:
    void buildHeader(QWidget* panel);
    void buildLines(QWidget* panel);
    void buildScheduleTab();
    void buildTextMenu();
    void wireLineEditors();
    void pickSite();
    void pickParty(int index);
    void pickMaterials();
    void importLines(int code);
    void fillSchedule();
    void sumLines();
    void lineChosen(int row, int col);
    void numberLeft(int row, int col);
    void setScanKeyEnabled(bool on);

    QList<QLineEdit*> m_txt;       // Txt(0) … Txt(14)
    QList<QComboBox*> m_cmb;       // Cmb(0) … Cmb(3)
    QLineEdit* m_date = nullptr;   // TxtRQ
    QDateEdit* m_picker = nullptr; // DTP
    QCheckBox* m_priceLock = nullptr; // CK
    QCheckBox* m_overBuy = nullptr;   // CkCc
    QCheckBox* m_byProgress = nullptr; // CkJd
    QLabel* m_settled = nullptr;   // LabJS
    LineGrid* m_lines = nullptr;   // MSH
    ListGrid* m_schedule = nullptr; // MSFJd
    QMenu* m_textMenu = nullptr;
    QAction* m_download = nullptr; // "下载合同文本"
    QToolButton* m_status = nullptr; // Cd
    ContractTextTransfer* m_transfer = nullptr;
    QList<ContractLine> m_saved;
    bool m_addingNew = false; // AddingNew: where a unit is looked up
};

void registerContractWindows(WindowRegistry& registry);

} // namespace yq::contracts
