#pragma once

#include "documents/ui/entry_window_base.h"
#include "materials/machinery/machine_note.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace yq {
class LineGrid;
class WindowRegistry;
}

namespace yq::machinery {

// 租赁机械设备管理: rental machinery notes on the document kit. The lines
// are priced in the grid; a paid note in force books one funds-flow row.
class MachineWindow : public EntryWindowBase {
    Q_OBJECT
public:
    MachineWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    LineGrid* lines() const { return m_lines; }
    MachineNote note() const;
    QList<GridRow> gridRows() const;
    void recomputeTotal();
    void importContract();

protected:
    void clearDocument() override;
    void prepareNew(const QString& shownNumber) override;
    bool checkInput() override;
    bool beforeSave() override;
    bool writeRows(Db& db, const QString& key, const AuditStart& audit) override;
    void afterSave(const DocumentOutcome& outcome) override;
    bool loadDocument(const QString& key) override;
    void setLocked(bool locked) override;
    void print() override;
    void runQuery() override;
    QList<QStringList> listRowsFor(const QString& key) override;
    QString documentKey() const override;
    void setDocumentKey(const QString& key) override;
    QString documentSite() const override;

private:
    QWidget* buildHeader(QWidget* parent);
    void buildLines(QWidget* parent);
    void applyPaymentRule();
    bool fillPrint(const QString& key);

    QLineEdit* m_txt[5] = {};   // Txt(0) … Txt(4)
    QComboBox* m_cmb[6] = {};   // Cmb(0) … Cmb(5)
    QLineEdit* m_bank = nullptr;   // TxtBank
    QLineEdit* m_bankNo = nullptr; // TxtBankNo
    QDateEdit* m_picker = nullptr; // DTP
    QLabel* m_settled = nullptr;   // LabSh
    QWidget* m_findBank = nullptr; // CmdFind
    LineGrid* m_lines = nullptr;   // MSH
    QStringList m_names;           // the 设备名称 editor's list
    MachineNote m_pending;
};

void registerMachineWindows(WindowRegistry& registry);

} // namespace yq::machinery
