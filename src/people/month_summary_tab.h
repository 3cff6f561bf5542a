#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace yq {
class AppContext;
class ListGrid;
}

namespace yq::people {

// The tab "月考勤汇总" of 员工考勤管理: one month of a site laid out per
// person and day, its print and the print of the month's rows, and the way
// to the yearly summary.
class MonthSummaryTab : public QWidget {
    Q_OBJECT
public:
    MonthSummaryTab(AppContext& ctx, QWidget* parent);
    // "重置", and the set-up when the window opens: the four boxes emptied.
    void reset();

private:
    void query();
    void printSheet();
    void printDetail();

    AppContext& m_ctx;
    QComboBox* m_cmb[4] = {};       // CmbHz(0) site, (1) department, (2) year, (3) month
    QLineEdit* m_person = nullptr;  // TxtW, the person filter an opener may set
    QLabel* m_title = nullptr;      // LabHz
    ListGrid* m_grid = nullptr;     // MSFHz
    QList<QStringList> m_lines;     // the lines the sheet shows
};

} // namespace yq::people
