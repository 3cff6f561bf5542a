#pragma once

#include "documents/ui/entry_window_base.h"
#include "planning/plans/plan_lines.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace yq {
class LineGrid;
}

namespace yq::plans {

// 采购计划管理: a site's procurement plan on the document kit's entry window.
class PlanWindow : public EntryWindowBase {
    Q_OBJECT
public:
    PlanWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    LineGrid* lines() const { return m_lines; }
    PlanHeader header() const;
    int controlModeShown() const { return m_mode; } // ClKzLc
    void importSheet(const QString& path);          // the import after the file was chosen
    void setSite(const QString& site);              // as the site picker does

protected:
    void clearDocument() override;
    void prepareNew(const QString& shownNumber) override;
    bool checkInput() override;
    bool beforeSave() override;
    bool writeRows(Db& db, const QString& key, const AuditStart& audit) override;
    bool mayDelete(Db& db, const DocRef& ref) override;
    void afterSave(const DocumentOutcome& outcome) override;
    bool loadDocument(const QString& key) override;
    void print() override;
    void runQuery() override;
    QList<QStringList> listRowsFor(const QString& key) override;
    QString documentKey() const override;
    void setDocumentKey(const QString& key) override;
    QString documentSite() const override;

private:
    void buildHeader(QWidget* panel);
    void buildLines(QWidget* panel);
    void wireLineEditors();
    bool fillCell(int row, int col, QComboBox* box);
    void pickSite();
    void pickArrival(int row);
    void fillStages();
    void chooseImport();
    void importBudget();
    void pickMaterials();
    void specChosen(int row);
    void quantityTyped(int row);
    void printStored(const QString& number, const QString& report);

    QLineEdit* m_number = nullptr; // Txt(0)
    QLineEdit* m_name = nullptr;   // Txt(1)
    QLineEdit* m_date = nullptr;   // Txt(2)
    QLineEdit* m_maker = nullptr;  // Txt(3)
    QLineEdit* m_remark = nullptr; // Txt(4)
    QComboBox* m_site = nullptr;   // Cmb(0)
    QComboBox* m_category = nullptr; // Cmb(1), hidden
    QComboBox* m_stage = nullptr;  // Cmb(2)
    QDateEdit* m_picker = nullptr; // DTP
    QCheckBox* m_priceLocked = nullptr; // CK
    QCheckBox* m_priceHidden = nullptr; // Ckjg
    QCheckBox* m_rental = nullptr;      // CkZl
    LineGrid* m_lines = nullptr;   // MSH
    int m_mode = 0;                // the site's control mode (ClKzLc)
    QList<PlanLine> m_saving;      // the lines of the save under way
    PlanHeader m_savingHeader;
};

} // namespace yq::plans
