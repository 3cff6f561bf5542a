#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
}

namespace yq::analysis {

inline const QString kTooManyForChart = QStringLiteral("一次最多统计30个进度和100种材料！");
inline const QString kChooseStage = QStringLiteral("请选择进度！");
inline constexpr int kMaxChartStages = 30;
inline constexpr int kMaxChartMaterials = 100;

// The usage table (直观表) of one run: one row per chosen stage, one column
// per chosen material, each cell the net use (issued + delivered directly −
// returned) of that material in that stage at the site, decimals kept;
// nullopt where none of the three kinds has a line.
struct UsageTable {
    QStringList stages;
    QStringList materials;
    QList<QList<std::optional<double>>> cells; // [stage][material]
    double value(int stage, int material) const { return cells[stage][material].value_or(0); }
};

// Appends a material name unless the list holds it already; true when added.
bool addChartMaterial(QStringList& materials, const QString& name);

// Builds the table in memory with three grouped reads. nullopt when the
// statements fail.
std::optional<UsageTable> usageTable(Db& db, const QString& site, const QStringList& stages,
                                     const QStringList& materials);

} // namespace yq::analysis
