#pragma once

#include <QDialog>
#include <QList>
#include <QMap>

class QComboBox;
class QLineEdit;
class QTextEdit;
class QToolBar;

namespace yq {
class AppContext;
class ListGrid;
}

namespace yq::lending {

// 归还登记: the open loan lines of the user's sites; the chosen line takes a
// return, posted back into the stock it was lent from.
class ReturnWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReturnWindow(AppContext& ctx, QWidget* parent = nullptr);

    void pressKey(int index);
    ListGrid* grid() const { return m_grid; }
    void chooseRow(int row);

private:
    void load();
    void loadOpenLoans();
    void query();
    bool validate();
    void giveBack();
    void print();
    QLineEdit* box(int i) const { return m_txt.value(i); }
    QComboBox* cmb(int i) const { return m_cmb.value(i); }

    AppContext& m_ctx;
    QToolBar* m_toolbar;
    QMap<int, QLineEdit*> m_txt;
    QMap<int, QComboBox*> m_cmb;
    QTextEdit* m_remark;
    ListGrid* m_grid;
    int m_chosenRow = 0;
    bool m_queried = false;
};

} // namespace yq::lending
