#include "budget/site_budget.h"

#include "db/db.h"
#include "seams/prompt.h"
#include "util/numbers.h"

#include <QStringList>

#include <optional>

namespace yq {

namespace {

struct HeadColumns {
    const char* prefix;       // 材料费 → 材料费预算, 材料费预警开关, 材料费预警比例
    const char* costSelect;   // columns of 工地成本汇总视图 read for the head
    int costColumnsSummed;    // the leading columns that make up its cost
};

HeadColumns columnsOf(CostHead head)
{
    switch (head) {
    case CostHead::Material:
        return {"材料费", "DcXfJe, DcZjXfJe, Gys已付Je2, Gys已付Je1", 2};
    case CostHead::Labour:
        return {"人工费", "FbhtFkje, yggzje, ygjsje, YgGzGhje, YgJsGhje", 5};
    case CostHead::Machinery:
        return {"机械费", "gdzczjje1, gdzczjje2, zlsbje", 3};
    case CostHead::Other:
        break;
    }
    return {"其它费", "ylje, qtzcje", 2};
}

// "###.00": two decimals, no grouping, no digit before the point below 1.
QString warningValueText(double v)
{
    QString s = QString::number(roundDecimals(v, 2), 'f', 2);
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0.")))
        s.remove(1, 1);
    return s;
}

// Unsettled supplier payments in force at the site, to suppliers whose cost
// counts for materials (material supplier in cost accounting, or rental).
std::optional<double> openSupplierPayments(Db& db, const QString& site)
{
    std::optional<double> sum = 0.0;
    const bool ok = db.readUntil(
        QStringLiteral("select sum(支取金额) from 供应商帐目明细 where 工地名称 = ? and 状态 = 1 and 结算标志 = 0"
                       " and 姓名 in (select 供应商名称 from 原材料供应商 where"
                       " (核算标志 = 1 and substr(类别, 1, 1) = '1') or substr(类别, 3, 1) = '1')"),
        {site}, [&](const QSqlQuery& q) {
            *sum = q.value(0).toDouble();
            return false;
        });
    if (!ok)
        return std::nullopt;
    return sum;
}

} // namespace

BudgetWarning CheckSiteBudget(Db& db, CostHead head, double amount, const QString& site, BudgetMode mode)
{
    const HeadColumns cols = columnsOf(head);
    const QString prefix = QString::fromUtf8(cols.prefix);
    const Rows settings = db.rows(QStringLiteral("select %1预算, %1预警开关, %1预警比例 from 工地名称 where 工地名称 = ?")
                                      .arg(prefix),
                                  {site});
    if (!settings.ok || settings.empty())
        return {};
    const QSqlRecord& s = settings[0];
    const QVariant switchOn = s.value(1);
    if (!switchOn.isNull() && switchOn.toDouble() == 0)
        return {};
    const QVariant budget = s.value(0);
    const QVariant ratio = s.value(2);
    if (budget.isNull() || ratio.isNull()) // no warning value, no warning
        return {};

    const Rows cost = db.rows(QStringLiteral("select %1 from 工地成本汇总视图 where 工地名称 = ?")
                                  .arg(QString::fromUtf8(cols.costSelect)),
                              {site.trimmed()});
    if (!cost.ok)
        return {};
    double accumulated = 0;
    if (!cost.empty()) {
        for (int i = 0; i < cols.costColumnsSummed; ++i)
            accumulated += cost[0].value(i).toDouble(); // null counts as 0
        if (head == CostHead::Material) {
            const auto open = openSupplierPayments(db, site.trimmed());
            if (!open)
                return {};
            accumulated += *open;
        }
    }
    if (mode == BudgetMode::NewDocument || mode == BudgetMode::Audit || mode == BudgetMode::EditedDocument)
        accumulated += amount;

    // The comparison uses the warning value as it is shown: two decimals.
    const QString warningText = warningValueText(budget.toDouble() * ratio.toDouble() / 100);
    if (!(accumulated > warningText.toDouble()))
        return {};
    BudgetWarning w;
    w.needed = true;
    w.question = QStringLiteral("截止本次付款累计金额为：") + plainNumber(accumulated) +
                 QStringLiteral("元，已经超过对应预算项预警值（预算值的") + plainNumber(ratio.toDouble()) +
                 QStringLiteral(" %）：【") + warningText + QStringLiteral("元】,是否继续操作，请选择！");
    return w;
}

bool ConfirmSiteBudget(Db& db, Prompt& prompt, CostHead head, double amount, const QString& site, BudgetMode mode)
{
    const BudgetWarning w = CheckSiteBudget(db, head, amount, site, mode);
    return !w.needed || prompt.ask(w.question);
}

} // namespace yq
