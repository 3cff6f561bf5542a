#include "documents/audit_kinds.h"

#include "rights/function_catalog.h"

namespace yq {

namespace {

QVector<AuditKind> build()
{
    // index, menu word, right word, key stem, window, caption word, keeps idle above level 1
    return {
        {1, "采购计划", "采购计划", "jh", "采购计划审核管理", "采购计划", true},
        {2, "预算", "预算", "ys", "材料预算审核管理", "材料预算", false},
        {3, "材料入库", "材料入库", "rk", "FrmDcRkSh", "材料入库", false},
        {4, "材料直进直出", "材料直进直出", "zjrk", "FrmDcZjZcSh", "材料直进直出", false},
        {5, "材料出库", "材料出库", "ck", "FrmClCkSh", "材料出库", false},
        {6, "租赁材料", "租赁材料", "zlcl", "租赁材料审核", "租赁材料", false},
        {7, "租赁设备", "租赁设备", "zlsb", "租赁设备审核", "租赁设备", false},
        {8, "材料调拨", "材料调拨", "cldb", "FrmDbSh", "材料调拨", false},
        {9, "总分包合同", "总分包合同", "fbht", "工程合同审核管理", "总(分)包合同", false},
        {10, "总分包合同变更", "总分包合同变更", "fbhtbg", "工程合同变更审核管理", "总(分)包合同变更", false},
        {11, "总分包合同奖励", "总分包合同奖励", "fbhtjl", "工程合同奖励审核管理", "总(分)包合同奖励", false},
        {12, "总分包合同索赔", "总分包合同索赔", "fbhtsp", "工程合同索赔审核管理", "总(分)包合同索赔", false},
        {13, "总分包合同计量计价", "总分包合同计量计价", "fbhtjljj", "FrmJjjlSh", "总(分)包合同计量计价", false},
        {14, "总分包合同付款", "总分包合同付款", "fbhtfk", "工程合同付款审核管理", "总(分)包合同付款", false},
        {15, "总分包合同结算", "总分包合同结算", "fbhtjs", "工程合同结算审核管理", "总(分)包合同结算", false},
        {16, "供销采购合同", "供销采购合同", "gxht", "供销合同审核管理", "供销合同", false},
        {17, "供销采购合同付款", "供销采购合同付款", "gxhtfk", "供销合同付款审核管理", "供销合同付款", false},
        {18, "供销采购合同结算", "供销采购合同结算", "gxhtjs", "供销合同结算审核管理", "供销合同结算", false},
        {19, "供应商付款", "供应商付款", "gysfk", "FrmGysFkSh1", "供应商(无合同)付款", false},
        {20, "供应商结算", "供应商结算", "gysjs", "FrmGysJsSh1", "供应商(无合同)结算", false},
        {21, "运力", "运力", "yl", "运力审核", "运力", false},
        {22, "其他支出", "其它支出", "qtzc", "其它支出审核管理", "其他支出", false},
        {23, "员工工资", "员工工资", "gz", "FrmGzSh1", "员工工资", false},
        {24, "员工工资结算", "员工工资结算", "gzjs", "FrmGzJsSh1", "员工工资结算", false},
        {25, "借款", "借款", "jk", "FrmJkSh1", "借款", false},
        {26, "还款", "还款", "hk", "FrmHkSh1", "还款", false},
        {27, "奖惩", "奖惩", "fk", "FrmFkSh1", "罚款", false, "奖惩"},
        {28, "收款", "收款", "sk", "收款审核与反审核", "收款", false},
        {29, "银行存取款", "银行存取款", "yhcqk", "银行存取款审核", "银行存取款", false},
        {30, "银行转账", "银行转账", "yhzz", "银行转账审核", "银行转账", true},
        {31, "员工考勤", "员工考勤", "ygkq", "", "", true},
        {32, "节材确认", "节材确认", "jcqr", "FrmJcQrSh", "节材确认", true},
    };
}

} // namespace

QString AuditKind::entryText(int level) const
{
    return menuWord + auditLevelSuffix(level);
}

QString AuditKind::rightName(int level) const
{
    return auditRightName(rightWord, level);
}

QString AuditKind::entryKey(int level) const
{
    return keyStem + QString::number(level);
}

QString AuditKind::caption(int level) const
{
    return captionWord.isEmpty() ? QString() : captionWord + auditLevelSuffix(level);
}

QString AuditKind::launcherCaption(int level) const
{
    if (launcherCaptionWord.isEmpty())
        return caption(level);
    return launcherCaptionWord + auditLevelSuffix(level);
}

bool AuditKind::resetsIdle(int level) const
{
    if (window.isEmpty())
        return false;
    return !(keepsIdleAboveLevel1 && level > 1);
}

const QVector<AuditKind>& auditKinds()
{
    static const QVector<AuditKind> kinds = build();
    return kinds;
}

const AuditKind* auditKindByKey(const QString& entryKey, int* level)
{
    for (const AuditKind& k : auditKinds())
        for (int l = 1; l <= 6; ++l)
            if (k.entryKey(l) == entryKey) {
                if (level)
                    *level = l;
                return &k;
            }
    return nullptr;
}

const AuditKind* auditKindByWindow(const QString& window)
{
    for (const AuditKind& k : auditKinds())
        if (!window.isEmpty() && k.window == window)
            return &k;
    return nullptr;
}

} // namespace yq
