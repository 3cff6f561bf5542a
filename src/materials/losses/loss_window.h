#pragma once

#include "materials/losses/loss_store.h"
#include "ui/window_registry.h"

#include <QDialog>

class QAction;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QTabWidget;
class QToolBar;

namespace yq {
class AppContext;
class ListGrid;
}

namespace yq::losses {

// 材料报损管理: the register of loss write-offs (a note at a time, saved,
// changed or deleted with its stock) and the query over them.
class LossWindow : public QDialog {
    Q_OBJECT
public:
    enum class State { Idle, Adding, Changing, Deleting };

    LossWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    State state() const { return m_state; }
    QLineEdit* text(int i) const { return m_txt[i]; }  // TxtBs(i)
    QComboBox* combo(int i) const { return m_cmb[i]; } // CmbBS(i)
    QComboBox* condition(int i) const { return m_tj[i]; }
    QLineEdit* dateCondition(int i) const { return m_ksrq[i]; }
    ListGrid* list() const { return m_list; }
    ListGrid* found() const { return m_found; }
    // The register keys 1 … 6 (添加 … 刷新).
    void pressKey(int key);
    // The query tab: 查询, 重置, 打印; opening a listed note.
    void runQuery();
    void clearQuery();
    void printList();
    void selectRow(ListGrid* grid, int row);
    LossNote note() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    QSize sizeHint() const override { return QDialog::sizeHint().expandedTo(QSize(1200, 760)); }

private:
    QWidget* buildRegister();
    QWidget* buildQuery();
    void setKeys(const char* states);
    void resetEntry();
    void loadList();
    void add();
    void save();
    void remove();
    bool runChange();
    void fillSpecStock();
    void pickMaterial();

    AppContext& m_ctx;
    State m_state = State::Idle;
    bool m_editMode = false;
    QTabWidget* m_tabs = nullptr;
    QToolBar* m_bar = nullptr; // TobarBS
    QList<QAction*> m_keys;
    QLineEdit* m_txt[6] = {};
    QComboBox* m_cmb[6] = {};
    QDateEdit* m_date = nullptr;
    ListGrid* m_list = nullptr;  // MSFBS
    QComboBox* m_tj[6] = {};
    QLineEdit* m_ksrq[2] = {};
    ListGrid* m_found = nullptr; // MSFMX
    int m_warehouseNo = 0;
    QByteArray m_fingerprint; // of the note shown, for its change or delete
};

void registerLossWindow(WindowRegistry& registry);

} // namespace yq::losses
