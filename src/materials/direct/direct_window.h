#pragma once

#include "documents/line_sink.h"
#include "documents/ui/entry_window_base.h"
#include "materials/direct/direct_draft.h"
#include "materials/direct/direct_store.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace yq {
class LineGrid;
class WindowRegistry;
} // namespace yq

namespace yq::direct {

// 大材直进直出管理 ("材料直进直出管理"): material a supplier delivered straight to
// a site and used there, on the document kit's entry window.
class DirectWindow : public EntryWindowBase {
    Q_OBJECT
public:
    DirectWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    // The sheet import once its workbook was chosen.
    void importSheetFile(const QString& path);
    LineGrid* lines() const { return m_lines; }
    DirectDraft draft() const;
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
    void pickSupplier();
    void pickBank();
    void pickMaterials();
    void planChosen();
    void contractChosen();
    void specChosen(int row);
    void focusField(DraftField field);
    void importSheet();
    void importLines(int code);
    void putRows(const QList<QStringList>& rows);
    friend class DirectLineSink;

    QLineEdit* m_txt[7] = {}; // Txt(0) … Txt(6)
    QComboBox* m_cmb[8] = {}; // Cmb(0) … Cmb(7)
    QComboBox* m_plan = nullptr;        // CmbJH
    QLabel* m_planLabel = nullptr;      // Labjh
    QPushButton* m_planLines = nullptr; // CmdJhMx
    QPushButton* m_budget = nullptr;    // CmdLoadYs
    QPushButton* m_import = nullptr;    // CmdInport
    QComboBox* m_payMode = nullptr;     // CmbFkFs
    QLineEdit* m_bank = nullptr;        // TxtBank
    QLineEdit* m_bankNo = nullptr;      // TxtBankNo
    QCheckBox* m_paidAtOnce = nullptr;  // CkXfbz
    QCheckBox* m_offset = nullptr;      // Ck
    QCheckBox* m_return = nullptr;      // Opt
    QLabel* m_settled = nullptr;        // LabSh
    QDateEdit* m_picker = nullptr;      // DTP
    QPushButton* m_deleteRow = nullptr; // CmbDeleteRow
    LineGrid* m_lines = nullptr;        // MSH

    int m_controlFlow = 0;          // ClKzLc of the document's site
    bool m_planPriceLocked = false; // JgXgbz
    PriceFlags m_contract;          // HtJgXgbz, HtCcbz
    DirectSave m_pending;           // the save prepared by beforeSave
    DirectSaveResult m_saved;
};

void registerDirectWindows(WindowRegistry& registry);

} // namespace yq::direct
