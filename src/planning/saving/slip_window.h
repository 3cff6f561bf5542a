#pragma once

#include "documents/ui/entry_window_base.h"
#include "planning/saving/slip_store.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace yq {
class ListGrid;
}

namespace yq::saving {

class CellEditor;

inline const QString kSlipWindow = QStringLiteral("FrmJcQrd");

// The saving confirmation slip: a site (and optionally one budget), the
// computation of its budget lines against the use, the shares of the
// saving, saved on the document kit with its audit.
class SlipWindow : public EntryWindowBase {
    Q_OBJECT
public:
    SlipWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    // Public for tests and the pickers.
    void calculate();        // Command1 "确认计算"
    void reallocate();       // CmdMx "重新计算"
    void runFind();          // Button1 of the find panel
    void pickSite();         // cmdgd
    void pickBudget();       // cmdgys
    void pickFindSite();     // cmdfindgd

protected:
    void clearDocument() override;
    void prepareNew(const QString& shownNumber) override;
    bool checkInput() override;
    bool writeRows(Db& db, const QString& key, const AuditStart& audit) override;
    QString writeRefusal() const override;
    bool unpostAtSave(Db& db, const DocRef& ref) override;
    void afterSave(const DocumentOutcome& outcome) override;
    bool loadDocument(const QString& key) override;
    void print() override;
    void runQuery() override;
    QList<QStringList> listRowsFor(const QString& key) override;
    QString documentKey() const override;
    void setDocumentKey(const QString& key) override;
    QString documentSite() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader(QWidget* panel);
    void buildFind(QWidget* panel);
    void buildShares();
    SlipHeader header() const;
    QList<SlipShare> sharesOfGrid() const;
    void showLines();

    QLineEdit* m_number = nullptr;   // Txt(0)
    QLineEdit* m_handler = nullptr;  // Txt(1)
    QLineEdit* m_date = nullptr;     // Txt(2)
    QLineEdit* m_budgetName = nullptr; // Txt(3)
    QComboBox* m_site = nullptr;     // Cmb(0)
    QComboBox* m_budget = nullptr;   // Cmb(4)
    QCheckBox* m_controlled = nullptr; // Ck
    QPushButton* m_busy = nullptr;   // Cmd1
    ListGrid* m_lines = nullptr;     // MSF
    ListGrid* m_shares = nullptr;    // MSFMX
    CellEditor* m_cellEditor = nullptr; // TxtIn over 节约金额, 奖惩金额
    QFrame* m_find = nullptr;        // Pic2
    QComboBox* m_findSite = nullptr; // Cmbfind(0)
    QComboBox* m_findBudget = nullptr; // Cmbfind(1)
    QComboBox* m_findNumber = nullptr; // Cmbfind(2)
    QLineEdit* m_findFrom = nullptr; // Txtfind(0)
    QLineEdit* m_findTo = nullptr;   // Txtfind(1)

    QList<SlipLine> m_slipLines;
    double m_total = 0; // SavingTotal
    budget_audit::BudgetLineRules m_rules;
    int m_requiredLines = 0;
    bool m_nothingEligible = false;
};


} // namespace yq::saving
