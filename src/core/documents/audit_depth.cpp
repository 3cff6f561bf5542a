#include "documents/audit_depth.h"

#include "db/db.h"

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

} // namespace yq
