#pragma once

#include "documents/ui/entry_window_base.h"
#include "materials/issues/issue_check.h"
#include "materials/issues/issue_header_fields.h"
#include "materials/issues/issue_line_editing.h"
#include "materials/issues/issue_note.h"
#include "materials/issues/issue_store.h"
#include "stock/stock_posting.h"

class QPushButton;

namespace yq {
class LineGrid;
class WindowRegistry;
}

namespace yq::issues {

// What tells the two issue entry windows apart; their logic is the same.
struct IssueWindowVariant {
    QString name;    // objectName and registry name
    QString caption; // window title
    QString title;   // the note panel's title
    bool lineSources = true; // 批量选择, 入库导入, 增加行, 删除行
    bool history = true;     // 审核历史
    IssueCheckRules checks;
    QStringList notes;       // the lines of notes under the tabs
    // Where the other kinds with the issue note's columns (returns) differ;
    // the defaults are the issue notes'.
    const LineNoteStore* store = &issueStore();
    IssueHeaderFields::Captions captions = {};
    QString listFormat = QStringLiteral("^序号|^出库单号|^工地名称|^领料部门|^出库日期|^领料人|^制单人|^备注|^进度标志");
    QString listHint = QStringLiteral("注意：用鼠标双击想要查看的出库单，系统将自动显示该出库单的明细");
    bool receiptImport = true; // 入库导入 among the line sources
    int queryCode = 16;
    int batchMode = 36;
    QString report = kIssueReport;
    QString printQuestion = QStringLiteral("是否打印出库单");
    IssueLineRules lineRules = {};
};

const IssueWindowVariant& issueEntryVariant();  // 大材出库登记
const IssueWindowVariant& borrowEntryVariant(); // FrmCljy

// An issue note entry window on the document kit: the shared header, the
// line grid with the issue editing rules, stock taken out at save and put
// back at edit and delete.
class IssueWindow : public EntryWindowBase {
    Q_OBJECT
public:
    IssueWindow(AppContext& ctx, const WindowArgs& args, const IssueWindowVariant& variant, QWidget* parent = nullptr);

    LineGrid* lines() const { return m_lines; }
    IssueHeaderFields* headerFields() const { return m_header; }
    IssueNote note() const;

protected:
    void clearDocument() override;
    void prepareNew(const QString& shownNumber) override;
    bool checkInput() override;
    bool beforeSave() override;
    bool writeRows(Db& db, const QString& key, const AuditStart& audit) override;
    bool postAtSave(Db& db, const DocRef& ref) override;
    bool unpostAtSave(Db& db, const DocRef& ref) override;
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
    void buildLines(QWidget* panel);
    void importReceipt();
    void fillEmptyAmounts();
    void pickMaterials();
    void dropVanishedListRow(const QString& key);
    bool fillPrintFromStored();

    const IssueWindowVariant& m_variant;
    IssueHeaderFields* m_header = nullptr;
    LineGrid* m_lines = nullptr; // MSH
    IssueNote m_pending;         // the note a save is writing
    StockNotes m_notes;          // what the postings of the last change have to say
};

void registerIssueWindows(WindowRegistry& registry);

} // namespace yq::issues
