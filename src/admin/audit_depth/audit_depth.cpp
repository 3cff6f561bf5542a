#include "admin/audit_depth/audit_depth.h"

#include "admin/rights/row_insert.h"
#include "db/db.h"
#include "db/transaction.h"

#include <QSqlQuery>

namespace yq {

namespace {

constexpr std::array<AuditDepthFunction, kAuditDepthRows> kFunctions = {{
    {"采购计划", true, false},
    {"材料预算", true, false},
    {"总(分)包合同", true, false},
    {"总(分)包合同变更", true, false},
    {"总(分)包合同奖励", true, false},
    {"总(分)包合同索赔", true, false},
    {"总(分)包合同付款", true, false},
    {"总(分)包合同结算", true, false},
    {"供销(采购)合同", true, false},
    {"供销(采购)合同付款", true, false},
    {"供销(采购)合同结算", true, false},
    {"供应商付款", true, false},
    {"供应商结算", true, false},
    {"材料入库", true, false},
    {"材料直进直出", true, false},
    {"借款", true, false},
    {"还款", true, false},
    {"奖惩", true, false},
    {"其它支出", true, false},
    {"员工工资", true, false},
    {"员工工资结算", true, false},
    {"收款", true, false},
    {"材料出库", true, false},
    {"总(分)包合同计量", true, false},
    {"计划修改", false, true},
    {"材料调拨", true, false},
    {"租赁材料", true, false},
    {"租赁设备", true, false},
    {"运力", true, false},
    {"员工考勤", true, false},
    {"银行转账", true, false},
    {"银行存取款", true, false},
    {"材料入库价格隐藏", false, true},
    {"材料直进直出价格隐藏", false, true},
    {"材料出库价格隐藏", false, true},
    {"节材确认", false, false},
}};

int levelOf(const QVariant& v)
{
    if (isNothing(v))
        return 0;
    return std::clamp(v.toString().trimmed().toInt(), 0, 6);
}

} // namespace

const std::array<AuditDepthFunction, kAuditDepthRows>& auditDepthFunctions()
{
    return kFunctions;
}

int auditDepthRow(const QString& name)
{
    for (int i = 0; i < kAuditDepthRows; ++i)
        if (name == QString::fromUtf8(kFunctions[i].name))
            return i;
    return -1;
}

int AuditDepth::of(Db& db, const QString& site, const QString& function)
{
    if (function == audit_fn::kBankTransfer)
        return levelOf(db.firstValue(QStringLiteral("select 审核级别 from 功能审核级别表 where 功能名称 = ? "
                                                    "order by 工地名称"),
                                     {function}));
    return levelOf(db.firstValue(QStringLiteral("select 审核级别 from 功能审核级别表 where 工地名称 = ? and 功能名称 = ?"),
                                 {site, function}));
}

bool AuditDepth::switchActs(Db& db, const QString& site, const QString& switchName, int auditLevel)
{
    return auditLevel >= 1 && of(db, site, switchName) == auditLevel;
}

AuditDepthValues loadAuditDepths(Db& db, const QString& site)
{
    AuditDepthValues values;
    db.forEach(QStringLiteral("select 功能名称, 审核级别 from 功能审核级别表 where 工地名称 = ?"), {site},
               [&](const QSqlQuery& q) {
                   const int row = auditDepthRow(q.value(0).toString());
                   if (row >= 0)
                       values[row] = q.value(1).isNull() ? 0 : q.value(1).toInt();
               });
    return values;
}

int firstMissingDepth(const AuditDepthValues& values)
{
    for (int i = 0; i < kAuditDepthRows; ++i)
        if (kFunctions[i].required && !values[i])
            return i;
    return -1;
}

bool saveAuditDepths(Db& db, const QString& site, const AuditDepthValues& values)
{
    if (site.trimmed().isEmpty())
        return false;
    QList<Args> rows;
    for (int i = 0; i < kAuditDepthRows; ++i) {
        const int v = values[i].value_or(0);
        if (v < 0 || v > 6)
            return false;
        rows.append({site, QString::fromUtf8(kFunctions[i].name), v});
    }
    db.keepAlive();
    Transaction tx(db);
    if (!tx.ok() || db.exec(QStringLiteral("delete from 功能审核级别表 where 工地名称 = ?"), {site}) < 0)
        return false;
    if (!insertRows(db, QStringLiteral("insert into 功能审核级别表(工地名称,功能名称,审核级别)"), rows))
        return false;
    return tx.commit();
}

} // namespace yq
