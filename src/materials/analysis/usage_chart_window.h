#pragma once

#include "materials/analysis/usage_chart.h"

#include <QDialog>

class QChart;
class QChartView;
class QComboBox;
class QListWidget;

namespace yq {
class AppContext;
class ListGrid;
}

namespace yq::analysis {

// Draws the table as bars: stages as categories, one set per material.
void fillUsageChart(QChart* chart, const UsageTable& table);

// 原材料使用直观图: the actual use of chosen materials by progress stage at
// one site, as a table and as a bar chart.
class UsageChartWindow : public QDialog {
    Q_OBJECT
public:
    explicit UsageChartWindow(AppContext& ctx, QWidget* parent = nullptr);

    ListGrid* materials() const { return m_materials; }
    ListGrid* table() const { return m_table; }
    QListWidget* stages() const { return m_stages; }
    QChart* chart() const;
    // Appends a material to MSF2 unless it stands there already.
    bool addMaterial(const QString& name);
    void build();

private:
    void fillStages();
    void pickMaterials();

    AppContext& m_ctx;
    QComboBox* m_site;
    QListWidget* m_stages;
    ListGrid* m_materials;
    ListGrid* m_table;
    QChartView* m_chart;
};

} // namespace yq::analysis
