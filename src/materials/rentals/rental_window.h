#pragma once

#include "documents/line_sink.h"
#include "documents/ui/entry_window_base.h"
#include "materials/rentals/rental_note.h"
#include "stock/stock_posting.h"

class QComboBox;
class QLineEdit;

namespace yq {
class LineGrid;
class WindowRegistry;
}

namespace yq::rentals {

// 租赁材料管理: rental notes on the document kit. Its lines are the columns
// 二级类别 … 库房名称 of the grid (after the grid's own row number), which is
// how the material picker and the plan import hand lines over.
class RentalWindow : public EntryWindowBase, public LineSink {
    Q_OBJECT
public:
    RentalWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    LineGrid* lines() const { return m_lines; }
    RentalNote note() const;

    // LineSink: rows from 1, columns 0 … 7 as RentalColumn.
    int lineRowCount() const override;
    QString lineCell(int row, int col) const override;
    void setLineCell(int row, int col, const QString& text) override;
    int appendLineRow() override;
    void setSourceNumber(const QString& number) override;

protected:
    void clearDocument() override;
    void prepareNew(const QString& shownNumber) override;
    bool checkInput() override;
    bool beforeSave() override;
    bool writeRows(Db& db, const QString& key, const AuditStart& audit) override;
    DocumentOutcome runSave(AuditEngine& engine, const DocumentSave& save) override;
    DocumentOutcome runDelete(AuditEngine& engine, const QString& key, const QByteArray& fingerprint) override;
    void afterSave(const DocumentOutcome& outcome) override;
    void afterDelete() override;
    void reportRefusal(const DocumentOutcome& outcome) override;
    bool loadDocument(const QString& key) override;
    void afterLoad() override;
    void print() override;
    void runQuery() override;
    QList<QStringList> listRowsFor(const QString& key) override;
    QString documentKey() const override;
    void setDocumentKey(const QString& key) override;
    QString documentSite() const override;

private:
    QWidget* buildHeader(QWidget* parent);
    void buildLines(QWidget* parent);
    void wireLineEditing();
    bool fillPrintFromStored();
    void importPlan();
    void pickMaterials();
    // A plan chosen in CmbJH: its open lines replace the grid's.
    void choosePlan();
    // The contract key: the contract's lines, or held against the plan's.
    void chooseContract();
    void showLines(const QList<GridRow>& lines, bool keepOthers);

    QLineEdit* m_txt[4] = {};  // Txt(0) 编号, Txt(1) 日期, Txt(2) 备注, Txt(3) 制单人
    QComboBox* m_cmb[5] = {};  // Cmb(0) 工地, Cmb(1) 租赁商, Cmb(2) 业务类型, Cmb(3) 经办人, Cmb(4) 合同
    QComboBox* m_plan = nullptr; // CmbJH
    LineGrid* m_lines = nullptr; // MSH
    QList<StockLine> m_prepared;
    PriceFlags m_planFlags;   // of the plan imported last
    PriceFlags m_contractFlags;
    StockNotes m_notes;
};

void registerRentalEntryWindow(WindowRegistry& registry);

} // namespace yq::rentals
