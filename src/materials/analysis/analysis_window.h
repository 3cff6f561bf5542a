#pragma once

#include "materials/analysis/material_analysis.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace yq {
class AppContext;
class ListGrid;
}

namespace yq::analysis {

// FrmCLZhFx (工地材料综合分析): budget, plan, receipt and use of one site's
// materials side by side, printed with one of four templates.
class AnalysisWindow : public QDialog {
    Q_OBJECT
public:
    explicit AnalysisWindow(AppContext& ctx, QWidget* parent = nullptr);

    void pressKey(int index);
    ListGrid* grid() const { return m_grid; }
    QString chosenTemplate() const;

private:
    void initAnalysis();
    void runQuery();
    void print();
    void fillOnFocus(int index);
    void pickMaterial();

    AppContext& m_ctx;
    QList<QComboBox*> m_boxes; // Cmb(0) … Cmb(5); 2 and 4 unused
    QList<QRadioButton*> m_options;
    QPushButton* m_busy;
    ListGrid* m_grid;
    int m_hiRow = 0;
    QString m_site;
    QList<AnalysisRow> m_rows;
};

} // namespace yq::analysis
