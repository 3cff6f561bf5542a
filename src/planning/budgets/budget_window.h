#pragma once

#include "documents/ui/entry_window_base.h"
#include "planning/budgets/budget_lines.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace yq {
class LineGrid;
class WindowRegistry;
}

namespace yq::budgets {

// 材料预算管理: a site's material budget on the document kit's entry window.
class BudgetWindow : public EntryWindowBase {
    Q_OBJECT
public:
    BudgetWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    LineGrid* lines() const { return m_lines; }
    BudgetHeader header() const;
    void importSheet(const QString& path); // the import after the file was chosen

protected:
    void clearDocument() override;
    void prepareNew(const QString& shownNumber) override;
    bool checkInput() override;
    bool writeRows(Db& db, const QString& key, const AuditStart& audit) override;
    void afterSave(const DocumentOutcome& outcome) override;
    bool loadDocument(const QString& key) override;
    void afterLoad() override;
    void setLocked(bool locked) override;
    void print() override;
    void runQuery() override;
    std::optional<QList<QStringList>> reopenRows(const QString& key, std::optional<int> machineNo) override;
    QString documentKey() const override;
    void setDocumentKey(const QString& key) override;
    QString documentSite() const override;

private:
    void buildHeader(QWidget* panel);
    void buildLines(QWidget* panel);
    void wireLineEditors();
    void fillSites();
    void fillStages();
    void pickSite();
    void pickDate();
    void pickMaterials();
    void chooseImport();
    void fillPrintRows();
    void materialChosen(int row, bool chosenFromList);
    QList<GridRow> gridRows() const;

    QLineEdit* m_number = nullptr; // Txt(0)
    QLineEdit* m_name = nullptr;   // Txt(1)
    QLineEdit* m_date = nullptr;   // Txt(2)
    QLineEdit* m_maker = nullptr;  // Txt(3)
    QLineEdit* m_remark = nullptr; // Txt(4)
    QComboBox* m_site = nullptr;   // Cmb(0)
    QComboBox* m_stage = nullptr;  // Cmb(1)
    QDateEdit* m_picker = nullptr; // DTP
    QPushButton* m_deleteRow = nullptr; // CmbDeleteRow
    LineGrid* m_lines = nullptr;   // MSH with its editors
    QList<BudgetLine> m_saved;     // the lines of the last save, for its print
};

void registerBudgetWindows(WindowRegistry& registry);

} // namespace yq::budgets
