#pragma once

#include "documents/ui/entry_window_base.h"
#include "materials/transfers/transfer_note.h"
#include "materials/transfers/transfer_store.h"

class QComboBox;
class QLineEdit;

namespace yq {
class LineGrid;
class WindowRegistry;
}

namespace yq::transfers {

// FrmDb, "材料调拨单": a transfer on the document kit. Stock leaves the
// source warehouse and enters the target one at save, whatever the audit.
class TransferWindow : public EntryWindowBase {
    Q_OBJECT
public:
    TransferWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    LineGrid* lines() const { return m_lines; }
    QLineEdit* box(int i) const { return m_txt[i]; }
    QComboBox* person(int i) const { return m_cmb[i]; }
    TransferNote note() const;
    // The transfer query's list rows shown in the list panel.
    void showFound(const QList<QStringList>& rows);
    // Writes a workbook's sheet "计划表" into the free line rows.
    bool importWorkbook(const QString& path);

protected:
    void clearDocument() override;
    void prepareNew(const QString& shownNumber) override;
    bool checkInput() override;
    bool beforeSave() override;
    bool writeRows(Db& db, const QString& key, const AuditStart& audit) override;
    DocumentOutcome runSave(AuditEngine& engine, const DocumentSave& save) override;
    DocumentOutcome runDelete(AuditEngine& engine, const QString& key, const QByteArray& fingerprint) override;
    void afterSave(const DocumentOutcome& outcome) override;
    void reportRefusal(const DocumentOutcome& outcome) override;
    void afterDelete() override;
    bool loadDocument(const QString& key) override;
    void afterLoad() override;
    void print() override;
    void runQuery() override;
    QList<QStringList> listRowsFor(const QString& key) override;
    QString documentKey() const override;
    void setDocumentKey(const QString& key) override;
    QString documentSite() const override;

private:
    void buildHeader(QWidget* panel);
    void buildLines(QWidget* panel);
    void pickInto(int mode, int box);
    void pickMaterials();
    void importLines();
    bool fillPrint(const QString& key);

    QLineEdit* m_txt[8] = {};
    QComboBox* m_cmb[2] = {};
    LineGrid* m_lines = nullptr; // MSH
    TransferNote m_pending;      // the note a save is writing
    TransferPlan m_plan;
    StockNotes m_notes;
};

void registerTransferWindows(WindowRegistry& registry);

} // namespace yq::transfers
