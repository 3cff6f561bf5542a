#pragma once

#include "materials/stocktaking/stocktake_store.h"
#include "ui/window_registry.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace yq {
class AppContext;
class LineGrid;
class ListGrid;
}

namespace yq::stocktaking {

// 库存盘点管理: stocktake notes of one warehouse and category; a save sets
// the counted stock.
class StocktakeWindow : public QDialog {
    Q_OBJECT
public:
    enum class State { Idle, New, Opened };

    StocktakeWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    State state() const { return m_state; }
    LineGrid* lines() const { return m_lines; }
    ListGrid* list() const { return m_list; }
    QLineEdit* box(int i) const { return m_txt[i]; } // Txt(i)
    QLineEdit* dateBox() const { return m_date; }    // TxtRq
    QComboBox* combo(int i) const { return m_cmb[i]; } // CmbPD(i)
    QComboBox* category2() const { return m_lb; }
    // Toolbar1 keys 1 … 7.
    void pressKey(int key);
    bool openListRow(int row);
    // The two ways lines come in: 25 empty lines, or every stock row.
    void loadEmptyLines();
    bool loadAll();
    CountNote note() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    QSize sizeHint() const override { return QDialog::sizeHint().expandedTo(QSize(1100, 760)); }

private:
    void setKeys(const char* states);
    void resetWindow();
    void clearCount();
    void add();
    void save();
    void print();
    void pickWarehouse();
    void pickMaterials();
    void step(int delta);
    bool fillPrint();
    int warehouseNo() const;

    AppContext& m_ctx;
    State m_state = State::Idle;
    bool m_editMode = false;
    QToolBar* m_bar = nullptr;
    QList<QAction*> m_keys;
    QToolBar* m_listBar = nullptr; // Toolbar2
    QWidget* m_listPanel = nullptr; // Picture2
    QWidget* m_entry = nullptr;     // Picture1(0)
    ListGrid* m_list = nullptr;     // MSF
    LineGrid* m_lines = nullptr;    // MSH
    QLineEdit* m_txt[3] = {};
    QLineEdit* m_date = nullptr;
    QComboBox* m_cmb[3] = {};
    QComboBox* m_lb = nullptr;
    QRadioButton* m_opt[2] = {};
    QPushButton* m_batch = nullptr;
    QPushButton* m_deleteRow = nullptr;
    QPushButton* m_step[2] = {};
    int m_curRow = 0;
    QByteArray m_fingerprint;
};

void registerStocktakeWindow(WindowRegistry& registry);

} // namespace yq::stocktaking
