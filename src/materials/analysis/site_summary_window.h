#pragma once

#include "materials/analysis/site_summary.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace yq {
class AppContext;
class BlankDateEdit;
class ListGrid;
}

namespace yq::analysis {

// 工地材料综合查询: one site's materials received, issued and returned.
class SiteSummaryWindow : public QDialog {
    Q_OBJECT
public:
    explicit SiteSummaryWindow(AppContext& ctx, QWidget* parent = nullptr);

    void pressKey(int index);
    ListGrid* grid() const { return m_grid; }

private:
    void initQuery();
    void runQuery();
    void print();
    void showDetail(int row);
    void fillOnFocus(int index);

    AppContext& m_ctx;
    QList<QComboBox*> m_boxes;
    BlankDateEdit* m_dtp[2];
    QLineEdit* m_dates[2];
    QPushButton* m_busy;
    ListGrid* m_grid;
    int m_hiRow = 0;
    // The last query's site and rows: the print and the drill-down use them,
    // never the boxes as edited since.
    QString m_site;
    QList<SummaryRow> m_rows;
};

} // namespace yq::analysis
