#include "materials/analysis/usage_chart.h"

#include "db/db.h"
#include "session/scopes.h"
#include "util/numbers.h"

#include <QHash>
#include <QSqlQuery>

namespace yq::analysis {

bool addChartMaterial(QStringList& materials, const QString& name)
{
    if (name.isEmpty() || materials.contains(name))
        return false;
    materials << name;
    return true;
}

std::optional<UsageTable> usageTable(Db& db, const QString& site, const QStringList& stages,
                                     const QStringList& materials)
{
    UsageTable t;
    t.stages = stages;
    t.materials = materials;
    t.cells = QList<QList<std::optional<double>>>(stages.size(), QList<std::optional<double>>(materials.size()));
    if (stages.isEmpty() || materials.isEmpty())
        return t;
    QHash<QString, int> stageAt, materialAt;
    for (int i = 0; i < stages.size(); ++i)
        stageAt.insert(stages[i], i);
    for (int i = 0; i < materials.size(); ++i)
        materialAt.insert(materials[i], i);
    const SqlClause stageIn = inList(QStringLiteral("进度标志"), stages);
    const SqlClause nameIn = inList(QStringLiteral("品名"), materials);
    Args args{site.trimmed()};
    args << stageIn.args << nameIn.args;
    db.keepAlive();
    // Issues and direct deliveries count up, returns down.
    const QList<std::pair<QString, double>> sources = {
        {QStringLiteral("材料出库表"), 1.0}, {QStringLiteral("大材直进直出表"), 1.0}, {QStringLiteral("材料退库表"), -1.0}};
    for (const auto& [table, sign] : sources) {
        const QString sql = QStringLiteral("select 进度标志, 品名, sum(总量) from %1 where 工地名称 = ? and%2 and%3"
                                           " group by 进度标志, 品名")
                                .arg(table, stageIn.sql, nameIn.sql);
        const bool ok = db.forEach(sql, args, [&](const QSqlQuery& q) {
            const int s = stageAt.value(q.value(0).toString(), -1);
            const int m = materialAt.value(q.value(1).toString(), -1);
            if (s < 0 || m < 0)
                return;
            std::optional<double>& cell = t.cells[s][m];
            cell = round15(cell.value_or(0) + sign * q.value(2).toDouble());
        });
        if (!ok)
            return std::nullopt;
    }
    return t;
}

} // namespace yq::analysis
