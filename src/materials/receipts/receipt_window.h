#pragma once

#include "documents/ui/entry_window_base.h"
#include "materials/receipts/receipt_draft.h"
#include "materials/receipts/receipt_store.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace yq {
class LineGrid;
class WindowRegistry;
}

namespace yq::receipts {

// 建材入库登记 ("大材入库登记"): receipt notes of a site's warehouses on the
// document kit's entry window.
class ReceiptWindow : public EntryWindowBase {
    Q_OBJECT
public:
    ReceiptWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    // The sheet import once its workbook was chosen.
    void importSheetFile(const QString& path);

    LineGrid* lines() const { return m_lines; }
    ReceiptDraft draft() const;
    // The site as the site picker sets it (flows read again).
    void setSite(const QString& site);
    int controlFlow() const { return m_controlFlow; }

protected:
    void clearDocument() override;
    void prepareNew(const QString& shownNumber) override;
    bool checkInput() override;
    bool beforeSave() override;
    bool writeRows(Db& db, const QString& key, const AuditStart& audit) override;
    DocumentOutcome runSave(AuditEngine& engine, const DocumentSave& save) override;
    DocumentOutcome runDelete(AuditEngine& engine, const QString& key, const QByteArray& fingerprint) override;
    void afterSave(const DocumentOutcome& outcome) override;
    bool loadDocument(const QString& key) override;
    void afterDelete() override;
    void setLocked(bool locked) override;
    void print() override;
    void runQuery() override;
    QList<QStringList> listRowsFor(const QString& key) override;
    QString documentKey() const override;
    void setDocumentKey(const QString& key) override;
    QString documentSite() const override;

private:
    void buildHeader(QWidget* panel);
    void buildLines(QWidget* panel);
    void buildFooter(QWidget* panel);
    void wireLineEditors();
    void paidFlagChosen();
    void payModeChosen();
    void offsetClicked();
    void returnClicked();
    void recomputeTotal();
    void fillOffset();
    void pickSite();
    void pickMaterials();
    void specChosen(int row);
    void focusField(DraftField field);
    void resetPriceFlags();
    void importSheet();
    void importLines(int code);
    void pickSupplier();
    void pickBank();
    void planBoxEntered();
    void planBoxLeft();
    void planChosen();
    void contractChosen();
    void contractBoxLeft();
    void quantityTyped(int row, const QString& text);
    void buildScanMenu();
    void scanEntry(const QString& key);
    // The grid's rows as text and back (rows added or removed to match).
    QList<QStringList> gridRows() const;
    void setGridRows(const QList<QStringList>& rows);
    friend class ReceiptLineSink;

    QLineEdit* m_txt[7] = {};     // Txt(0) … Txt(6)
    QComboBox* m_cmb[6] = {};     // Cmb(0) … Cmb(5)
    QComboBox* m_plan = nullptr;  // CmbJH
    QLabel* m_planLabel = nullptr; // Labjh
    QPushButton* m_planLines = nullptr; // CmdJhMx
    QPushButton* m_batch = nullptr;     // cmdpl
    QComboBox* m_payMode = nullptr; // CmbFkFs
    QLineEdit* m_bank = nullptr;    // TxtBank
    QLineEdit* m_bankNo = nullptr;  // TxtBankNo
    QCheckBox* m_paidAtOnce = nullptr; // CkXfbz
    QCheckBox* m_offset = nullptr;     // Ck
    QCheckBox* m_return = nullptr;     // opt
    QLabel* m_settled = nullptr;       // LabSh
    QDateEdit* m_picker = nullptr;     // DTP
    QPushButton* m_deleteRow = nullptr; // CmbDeleteRow
    QPushButton* m_supplierButton = nullptr; // CmdGys
    QPushButton* m_bankButton = nullptr;     // CmdFind
    QPushButton* m_siteButton = nullptr;     // cmdgd
    QPushButton* m_sheetImport = nullptr;    // CmdInport
    QPushButton* m_budgetImport = nullptr;   // CmdLoadYs
    QAction* m_savePic = nullptr;            // "保存扫描件"
    LineGrid* m_lines = nullptr;        // MSH

    int m_controlFlow = 0; // ClKzLc
    QString m_receiptFlow;  // RkLc
    // The price flags of the plan (JgXgbz) and the contract (HtJgXgbz,
    // HtCcbz) whose lines the note holds; either lock keeps 单价 closed.
    bool m_planPriceLocked = false;
    bool m_contractPriceLocked = false;
    int m_overBuy = 0;
    ReceiptSave m_pending; // the save prepared by beforeSave
    ReceiptSaveResult m_saved;
};

void registerReceiptWindows(WindowRegistry& registry);

} // namespace yq::receipts
