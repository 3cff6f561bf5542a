#include "app/main_windows/function_targets.h"

#include "documents/audit_kinds.h"

#include <QHash>

namespace yq {

namespace tabbed {

OpenSpec suppliers(int tab)
{
    return OpenSpec::open(QStringLiteral("供应商管理")).withTabs(QStringLiteral("SSTab"), 5, 9, 13, tab).normal();
}

OpenSpec lossWriteOffs(int tab)
{
    return OpenSpec::open(QStringLiteral("材料报损管理")).withTabs(QStringLiteral("SSTab1"), 2, 14, 15, tab).normal();
}

OpenSpec fixedAssets(int tab)
{
    return OpenSpec::open(QStringLiteral("固定资产管理")).withTabs(QStringLiteral("SSTab1"), 3, 16, 18, tab, true);
}

OpenSpec loans(int tab)
{
    return OpenSpec::open(QStringLiteral("借款还款管理")).withTabs(QStringLiteral("SSTab1"), 3, 21, 23, tab);
}

OpenSpec cash(int tab, bool force)
{
    return OpenSpec::open(QStringLiteral("现金管理")).withTabs(QStringLiteral("SSTab1"), 2, 24, 25, tab, force);
}

OpenSpec bank(int tab)
{
    return OpenSpec::open(QStringLiteral("银行帐管理")).withTabs(QStringLiteral("SSTab1"), 3, 26, 28, tab);
}

OpenSpec attendance(int tab, bool force)
{
    return OpenSpec::open(QStringLiteral("员工考勤管理"))
        .withTabs(QStringLiteral("SSTab1"), 3, 29, 31, tab, force)
        .normal();
}

} // namespace tabbed

namespace {

OpenSpec win(const char* name)
{
    return OpenSpec::open(QString::fromUtf8(name));
}

// The item catalogue of income or other-expense items, its category list
// filled after it loaded.
OpenSpec itemCatalogue(const QString& category, const QString& caption, const QStringList& fixedItems)
{
    return win("支出项目登记")
        .withValue(QStringLiteral("XmLb"), category)
        .withCaption(caption)
        .withCombo(QStringLiteral("cmblb"), fixedItems,
                   QStringLiteral("select distinct 二级科目 from 综合项目表 where 类别 = ?"), {category});
}

OpenSpec contractReport(int mode, const char* caption)
{
    return win("合同报表").withValue(QStringLiteral("HtReportMode"), mode).withCaption(QString::fromUtf8(caption));
}

OpenSpec expenseReport(const char* window, const char* category, const char* caption)
{
    return win(window).withValue(QStringLiteral("XmLb"), QString::fromUtf8(category))
        .withCaption(QString::fromUtf8(caption));
}

// 付款记录报表 over wages or over supplier payments.
OpenSpec paymentReport(bool wages)
{
    OpenSpec s = win("付款记录报表");
    if (wages) {
        s.set("Option1", "checked", true).set("Option2", "checked", false).set("Option2", "visible", false);
        s.set("Check1", "visible", true).set("Combo1", "enabled", true).set("Label1(0)", "text", QStringLiteral("姓名"));
        s.withCaption(QStringLiteral("员工工资明细报表"));
    } else {
        s.set("Option1", "checked", false).set("Option1", "visible", false).set("Option2", "checked", true);
        s.set("Combo1", "enabled", false).set("Label1(0)", "text", QStringLiteral("供应商名称"));
        s.withCaption(QStringLiteral("供应商付款明细报表")).set("CmbHtbh", "enabled", true);
    }
    return s;
}

QHash<QString, OpenSpec> build()
{
    QHash<QString, OpenSpec> t;
    auto add = [&](const char* function, OpenSpec spec) { t.insert(QString::fromUtf8(function), std::move(spec)); };

    // Base settings.
    add("工地参数设置", win("gdcs"));
    add("原材料参数设置", win("原材料参数设置"));
    add("用户及权限设置", win("用户管理").set("SSTab1", "currentIndex", 0));
    add("部门设置", win("职务设置"));
    add("员工信息管理", win("员工登记"));
    add("公司及合同主体信息设置", win("工程合同主体登记"));
    add("合同清单项目和索赔项目设置", win("工程合同索赔项目登记"));
    add("供应商信息管理", tabbed::suppliers(0));
    add("供应商运输工具设置", tabbed::suppliers(1));
    add("供应商原材料价格设置", tabbed::suppliers(2));
    add("收款科目设置", itemCatalogue(QStringLiteral("入帐"), QStringLiteral("收款类别登记"), {}));
    add("其它支出科目设置", itemCatalogue(QStringLiteral("其它支出"), QStringLiteral("其它支出科目登记"),
                                         {QStringLiteral("规费"), QStringLiteral("税金"), QStringLiteral("管理费"),
                                          QStringLiteral("措施费")}));
    add("银行帐户信息管理", tabbed::bank(0));
    add("期初现金余额设置", tabbed::cash(0));
    add("系统功能审核级别设置", win("FrmShJb"));
    add("重要功能操作密码设置", win("重要功能操作密码设置"));
    add("项目完结设置", win("FrmShowGd").kolvaOnly());

    // Project development: every function opens the one window, its
    // operations switched by the rights read at the click.
    for (const char* f : {"立项管理", "立项归档管理", "开拓项目状态修改", "合作单位管理", "竞标单位管理", "项目进展管理",
                          "项目资料管理", "投标节点管理", "开拓项目成本转移", "项目开拓综合查询"})
        add(f, win("FrmXmKt").withProjectDevRights());

    // Contracts.
    add("总分包合同登记管理", win("工程合同"));
    add("总分包合同变更管理", win("工程合同变更管理"));
    add("总分包合同索赔管理", win("工程合同索赔管理"));
    add("总分包合同奖励管理", win("工程合同奖励管理"));
    add("总分包合同计量计价管理", win("FrmJjJl"));
    add("总分包合同综合查询", win("工程合同综合查询"));
    add("供销(采购)合同管理", win("供销合同"));
    add("供销(采购)合同综合查询", win("供销合同综合查询"));

    // People.
    add("员工考勤管理", tabbed::attendance(0));
    add("员工月考勤汇总", tabbed::attendance(1, true));
    add("员工考勤记录删除管理", tabbed::attendance(2));
    add("班组考核管理", win("FrmBzkq"));

    // Budgets and plans.
    add("预算管理", win("材料预算管理"));
    add("预算执行情况查询", win("材料预算执行情况查询"));
    add("预算材料综合分析", win("FrmCLZhFx"));
    add("采购计划管理", win("采购计划管理"));
    add("采购计划执行情况查询", win("采购计划执行情况查询"));
    add("采购计划综合查询", win("采购计划综合查询"));

    // Materials.
    add("材料入库管理", win("建材入库登记"));
    add("材料出库管理", win("大材出库登记"));
    add("材料退库管理", win("材料退库登记"));
    add("材料直进直出管理", win("大材直进直出管理"));
    add("租赁材料出入库管理", win("租赁材料管理"));
    add("借用管理", win("借用登记"));
    add("归还管理", win("归还登记"));
    add("借用查询", win("借用查询"));
    add("原材料报损登记管理", tabbed::lossWriteOffs(0));
    add("原材料报损查询", tabbed::lossWriteOffs(1));
    add("原材料调拨管理", win("FrmDb"));
    add("原材料库存盘点管理", win("库存盘点管理"));
    add("原材料库存查询", win("原材料库存查询"));
    add("工地材料综合查询", win("工地材料综合查询"));
    add("原材料使用直观图", win("原材料使用直观图"));

    // Machinery and fixed assets.
    add("租赁设备管理", win("租赁机械设备管理"));
    add("固定资产购置管理", tabbed::fixedAssets(0));
    add("固定资产折旧管理", tabbed::fixedAssets(1));
    add("固定资产使用统计", tabbed::fixedAssets(2));
    add("运力管理", win("运输登记"));

    // Funds.
    add("收款管理", win("入帐登记"));
    add("付款进度计划设置", win("FrmFkjdsz"));
    add("付款实际进度填报", win("FrmFkjdSjtb"));
    add("员工工资管理", win("FrmGz"));
    add("员工工资结算管理", win("工资结算"));
    add("供应商(无合同)付款管理", win("FrmGysfk"));
    add("供应商(无合同)货款结算", win("FrmGysJS"));
    add("供销(采购)合同付款管理", win("供销合同付款管理"));
    add("供销(采购)合同结算管理", win("供销合同结算管理"));
    add("总分包合同付款管理", win("工程合同付款管理"));
    add("总分包合同结算管理", win("工程合同结算管理"));
    add("单位往来帐综合查询", win("frmDwWl"));
    add("借款管理", win("FrmJk"));
    add("还款管理", win("FrmHk"));
    add("借款还款查询", tabbed::loans(2));
    add("奖惩管理", win("罚款单"));
    add("其它支出管理", win("其它支出登记"));
    add("现金日记帐", tabbed::cash(1, true));
    add("银行存款取款管理", tabbed::bank(1));
    add("银行转账管理", win("银行转账管理"));
    add("银行日记帐", tabbed::bank(2));
    add("发票管理", win("FaPiao"));
    add("发票查询", win("FapiaoFind"));
    add("汇票管理", win("FrmHpGl"));

    // Office.
    add("信息发布管理", win("FrmNews"));
    add("文件目录设置", win("FrmFileSz"));
    add("文件新增管理", win("FrmFileGl").set("Cmd(1)", "visible", true).set("Cmd(3)", "visible", false));
    add("文件删除管理", win("FrmFileGl").set("Cmd(1)", "visible", false).set("Cmd(3)", "visible", true));
    add("文件查询", win("FrmFilefind").withValue(QStringLiteral("BatchMode"), 1).set("Cmd(0)", "visible", true));
    add("证照登记管理", win("FrmZjDj"));
    add("证照借用管理", win("FrmZjJy"));
    add("证照归还管理", win("FrmZjGh"));
    add("节材设置", win("FrmJcSz"));
    add("节材确认管理", win("FrmJcQrd"));
    add("附件中心", win("FrmFjZx"));

    // Site records.
    add("进度管理", win("FrmJdGl"));
    add("进度计划归档管理", win("FrmJdjhGd"));
    add("施工日志管理", win("施工日志管理"));
    add("施工日志归档管理", win("FrmSgGd"));
    add("安全检查管理", win("FrmAQ"));
    add("安全检查归档管理", win("FrmAqGd"));
    add("质量检查管理", win("FrmZl"));
    add("质量检查归档管理", win("FrmZLGd"));
    add("会议纪要管理", win("FrmAZHY"));
    add("会议纪要归档管理", win("FrmAZHyGd"));
    for (const char* f : {"考核内容设置", "考核单设置", "考核评分管理", "考核评分确认", "考核归档管理"})
        add(f, OpenSpec::webApp());
    add("移动版现场管理删除管理", win("FrmNewXcgl").kolvaOnly());

    // Reports.
    add("采购计划报表", win("FrmJhReport"));
    add("材料入库明细报表", win("建材入库明细报表"));
    add("材料入库统计报表", win("建材入库统计报表"));
    add("材料出库明细报表", win("建材出库明细报表"));
    add("材料出库统计报表", win("建材出库统计报表"));
    add("材料退库明细报表", win("建材退库明细报表"));
    add("材料退库统计报表", win("建材退库统计报表"));
    add("材料直进直出明细报表", win("大材直进直出明细报表"));
    add("材料直进直出统计报表", win("大材直进直出统计报表"));
    add("租赁材料租金结算报表", win("租赁材料明细报表"));
    add("租赁材料结算统计报表", win("租赁材料统计报表"));
    add("租赁材料结余清单报表", win("租赁材料结余清单报表"));
    add("租赁设备明细报表", win("租赁设备明细报表"));
    add("固定资产明细报表", win("固定资产报表"));
    add("材料调拨明细报表", win("材料调拨查询").withValue(QStringLiteral("QueryMode"), 2)
                                .withCaption(QStringLiteral("调拨明细报表")));
    add("员工工资明细报表", paymentReport(true));
    add("员工工资结算明细报表", win("员工工资结算报表"));
    add("供应商付款明细报表", paymentReport(false));
    add("供应商结算明细报表", win("供应商结算明细报表"));
    add("运输明细报表", win("运力明细报表"));
    add("借款还款明细报表", win("借款还款明细报表"));
    add("奖惩明细报表", win("罚款明细报表"));
    add("银行存取款明细报表", win("银行存取款报表"));
    add("其他支出明细报表", expenseReport("其它支出明细报表", "其它支出", "其它支出明细报表"));
    add("其他支出统计报表", expenseReport("其它支出统计报表", "其它支出", "其它支出统计报表"));
    add("收款明细报表", expenseReport("其它支出明细报表", "入帐", "收款明细报表")
                            .set("Label1(5)", "text", QStringLiteral("收款方式")));
    add("现金日记账明细报表", win("现金日记账明细报表"));
    add("银行日记账明细报表", win("银行日记账明细报表"));
    add("总分包合同变更明细报表", contractReport(1, "合同变更明细报表"));
    add("总分包合同付款明细报表", contractReport(2, "合同付款明细报表"));
    add("总分包合同索赔明细报表", contractReport(3, "合同索赔明细报表"));
    add("总分包合同奖励明细报表", contractReport(4, "合同奖励明细报表"));
    add("总分包合同计量明细报表", contractReport(6, "合同计量计价明细报表"));
    add("总分包合同结算明细报表", contractReport(5, "合同结算明细报表"));
    add("工程利润统计报表", win("收支平衡查询"));
    return t;
}

} // namespace

OpenSpec auditTarget(const AuditKind& kind, int level, const QString& caption)
{
    if (kind.window.isEmpty())
        return OpenSpec::nothing();
    OpenSpec s = OpenSpec::open(kind.window).withCaption(caption);
    s.auditLevel = level;
    return s;
}

const OpenSpec* functionTarget(const QString& function)
{
    static const QHash<QString, OpenSpec> table = build();
    const auto it = table.constFind(function);
    return it == table.constEnd() ? nullptr : &it.value();
}

} // namespace yq
