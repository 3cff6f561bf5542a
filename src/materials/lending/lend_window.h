#pragma once

#include "documents/ui/entry_window_base.h"
#include "materials/lending/lending.h"

#include <QList>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace yq {
class ListGrid;
class WindowRegistry;
}

namespace yq::lending {

// 借用登记: a lending note is a set of lines, each its own row of 借用表
// with its own number. Lines are edited in the fields and taken into the
// grid by "确认"; 保存 stores a new note or rewrites a listed one; 删除
// acts on the one line chosen in the grid.
class LendWindow : public EntryWindowBase {
    Q_OBJECT
public:
    LendWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    ListGrid* grid() const { return m_grid; }
    // The line keys beside the grid: 0 继续添加, 1 修改, 2 清除, 3 确认, 4 取消.
    void lineKey(int index);
    void chooseRow(int row);
    // Fills the quantity box with what may be lent (the quantity box's focus).
    void offerLendable();

protected:
    void clearDocument() override;
    void prepareNew(const QString& shownNumber) override;
    bool checkInput() override;
    bool writeRows(Db& db, const QString& key, const AuditStart& audit) override;
    DocumentOutcome runSave(AuditEngine& engine, const DocumentSave& save) override;
    DocumentOutcome runDelete(AuditEngine& engine, const QString& key, const QByteArray& fingerprint) override;
    void afterSave(const DocumentOutcome& outcome) override;
    void afterDelete() override;
    void reportRefusal(const DocumentOutcome& outcome) override;
    bool loadDocument(const QString& key) override;
    void print() override;
    void runQuery() override;
    QString documentKey() const override;
    void setDocumentKey(const QString& key) override;
    QString documentSite() const override;

private:
    QWidget* buildFields(QWidget* parent);
    void fillDepartments();
    void fillPersons();
    void fillSpecs();
    void pickMaterial();
    void exportLines();
    std::optional<double> lendable() const;
    bool focusFirstEmpty();
    LendLine lineOfRow(int row) const;
    QStringList fieldTexts() const;
    void setLineKeys(bool add, bool change, bool remove, bool confirm, bool cancel);

    QLineEdit* m_txt[6] = {};
    QComboBox* m_cmb[8] = {};
    QPushButton* m_cmd[5] = {};
    QPushButton* m_exportState = nullptr; // Cmd(6)
    ListGrid* m_grid = nullptr;
    int m_lineMode = 0;      // 1 adding a line, 2 changing the chosen one
    bool m_listed = false;   // the grid holds lines the query listed
    bool m_printReady = false;
    bool m_keepLines = false; // a line delete clears the window but not the grid
    QList<QStringList> m_keptRows;
    // RowQty: the stored quantity of each grid row (row r at r - 1), as the
    // query listed it or the last save stored it.
    QList<double> m_rowQty;
    LendOutcome m_outcome;
};

void registerLendWindow(WindowRegistry& registry);

} // namespace yq::lending
