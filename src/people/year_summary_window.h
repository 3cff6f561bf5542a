#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QComboBox;
class QLabel;

namespace yq {
class AppContext;
class ListGrid;
}

namespace yq::people {

// FrmKqZhHz (caption "考勤年度汇总"): one year of a site's attendance per
// department and person and month, and its print ("kqndhz").
class YearSummaryWindow : public QDialog {
    Q_OBJECT
public:
    YearSummaryWindow(AppContext& ctx, QWidget* parent = nullptr);

private:
    void summarise();
    void reset();
    void print();

    AppContext& m_ctx;
    QComboBox* m_cmb[3] = {}; // CmbHz(0) site, (1) department, (2) year
    QLabel* m_title = nullptr;
    ListGrid* m_grid = nullptr;
    QList<QStringList> m_lines;
};

} // namespace yq::people
