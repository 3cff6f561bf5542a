#include "app/classic/classic_rights.h"

#include "app/classic/classic_menus.h"
#include "app/main_windows/project_dev_rights.h"
#include "documents/audit_kinds.h"

#include <QHash>

namespace yq {

namespace {

// What one function right shows.
struct Rule {
    QStringList items;
    QList<int> keys;
    QStringList entries;
    int slot = 0;
    bool canAddCl = false;
};

QHash<QString, Rule> buildRules()
{
    QHash<QString, Rule> rules;
    auto rule = [&](const char* function, QStringList items, QList<int> keys = {}, QStringList entries = {},
                    int slot = 0) {
        Rule r{std::move(items), std::move(keys), std::move(entries), slot, false};
        rules.insert(QString::fromUtf8(function), r);
    };

    // Items whose caption is the function's name.
    const std::pair<const char*, const char*> plain[] = {
        {"工地参数设置", "mnuGdCsh"}, {"用户及权限设置", "fileSZ"}, {"系统功能审核级别设置", "mnu_shjb"},
        {"重要功能操作密码设置", "mnu_CzMm"}, {"项目完结设置", "mnuinit"}, {"部门设置", "GZSHZH"},
        {"员工信息管理", "ygxx"}, {"班组考核管理", "ygkh"}, {"供销(采购)合同管理", "mnu_GxhtADD"},
        {"预算管理", "mnu_ysdj"}, {"租赁材料出入库管理", "munfileZLnew"}, {"租赁设备管理", "mnu_sbzl"},
        {"归还管理", "mnu_ghdj"}, {"借用查询", "mnu_jyfind"}, {"原材料调拨管理", "mnu_YclDb"},
        {"原材料库存盘点管理", "mnu_Pd"}, {"原材料库存查询", "mnuDc"}, {"收款科目设置", "mnu_RzXm"},
        {"收款管理", "fileru_cz"}, {"付款进度计划设置", "mnu_fkjdsz"}, {"员工工资管理", "mnu_Gz"},
        {"员工工资结算管理", "mnu_Gzjs"}, {"供应商(无合同)付款管理", "mnu_gysfk"},
        {"供销(采购)合同付款管理", "mnu_GxHtFKADD"}, {"供销(采购)合同结算管理", "mnu_GxHtJs"}, {"借款管理", "mnu_jk"},
        {"还款管理", "mnu_hk"}, {"奖惩管理", "mnu_Fkd"}, {"其它支出科目设置", "mnu_qtxm"}, {"其它支出管理", "qita"},
        {"银行转账管理", "mnu_bankZz"}, {"发票管理", "mnu_fapiao"}, {"发票查询", "mnu_fapiaofind"},
        {"汇票管理", "mnu_hpgl"}, {"信息发布管理", "mnu_News"}, {"证照登记管理", "mnu_zjdj"},
        {"证照借用管理", "mnu_zjjy"}, {"证照归还管理", "mnu_zjgh"}, {"采购计划报表", "mnu_JhReport"},
        {"材料入库明细报表", "filejc"}, {"材料入库统计报表", "fileTj"}, {"材料出库明细报表", "mnuDcOutMx"},
        {"材料出库统计报表", "mnuDcOutTj"}, {"材料退库明细报表", "mnuDcInMx"}, {"材料退库统计报表", "mnuDcInTj"},
        {"材料直进直出明细报表", "mnu_DczjzcMx"}, {"材料直进直出统计报表", "mnu_DczjzcTj"},
        {"租赁材料结余清单报表", "mnu_zlclJyQd"}, {"租赁设备明细报表", "mnu_zlsbmx"},
        {"固定资产明细报表", "mnu_gdzlmx"}, {"材料调拨明细报表", "mnu_cldbMx"}, {"员工工资明细报表", "signTable"},
        {"员工工资结算明细报表", "mnu_yggzjsmx"}, {"供应商付款明细报表", "mnu_gysfkmx"},
        {"供应商结算明细报表", "mnu_gysjsmx"}, {"借款还款明细报表", "mnu_jkhkmx"}, {"奖惩明细报表", "mnu_FakMx"},
        {"收款明细报表", "mnu_RzMx"}, {"OA报表", "mnu_OAMx"}, {"附件中心", "mnu_fjzx"},
    };
    for (const auto& [function, item] : plain)
        rule(function, {QString::fromLatin1(item)});

    rule("原材料参数设置", {"clsz"});
    rules[QStringLiteral("原材料参数设置")].canAddCl = true;
    rule("员工考勤管理", {"mnu_YGKqDj"}, {6}, {}, 29);
    rule("员工月考勤汇总", {"mnu_YGKqYHz"}, {6}, {}, 30);
    rule("员工考勤记录删除管理", {"mnu_YgkqDel"}, {6}, {}, 31);
    rule("公司及合同主体信息设置", {"mnu_HtZt", "mnu_gssz"});
    rule("合同清单项目和索赔项目设置", {"mnu_GcHtSpxm"});
    rule("总分包合同登记管理", {"mnu_GcHt"});
    rule("总分包合同变更管理", {"mnu_GcHtBgGL"});
    rule("总分包合同索赔管理", {"mnu_GcHtSpGL"});
    rule("总分包合同奖励管理", {"mnu_GcHtJlGL"});
    rule("总分包合同计量计价管理", {"mnu_GcHtJlJj"});
    rule("总分包合同综合查询", {"mnu_GcHtZhCx"}, {}, {"ZfbhtFind"});
    rule("供应商信息管理", {"GYSDJ"}, {}, {}, 9);
    rule("供应商运输工具设置", {"GYSGJ"}, {}, {}, 10);
    rule("供应商原材料价格设置", {"GYSJG"}, {}, {}, 11);
    rule("供销(采购)合同综合查询", {"mnu_GxHtFind"}, {}, {"GxhtFind"});
    rule("采购计划管理", {"mnu_JHdj"}, {8});
    rule("采购计划执行情况查询", {"mnu_JhZx"}, {}, {"JhzxFind"});
    rule("采购计划综合查询", {"mnu_JHHb"}, {}, {"JhzhFind"});
    rule("预算执行情况查询", {"mnu_ysFind"}, {}, {"YszxFind"});
    rule("预算材料综合分析", {"mnu_ysclFx"}, {}, {"ysclzhfx"});
    rule("材料入库管理", {"munfileJCnew"}, {9});
    rule("材料出库管理", {"mnuDcOut"}, {11});
    rule("材料退库管理", {"mnuDcBack"}, {12});
    rule("材料直进直出管理", {"mnu_Dczjzc"}, {10});
    rule("借用管理", {"mnu_jydj"});
    rule("原材料报损登记管理", {"mnu_clbs"}, {}, {}, 14);
    rule("原材料报损查询", {"mnu_clbsFind"}, {}, {}, 15);
    rule("工地材料综合查询", {"mnu_zhcx"}, {}, {"GdclFind"});
    rule("固定资产购置管理", {"mnu_gdzcGz"}, {}, {}, 16);
    rule("固定资产折旧管理", {"mnu_gdzcZj"}, {}, {}, 17);
    rule("固定资产使用统计", {"mnu_gdzctj"}, {}, {}, 18);
    rule("运力管理", {"fileYL"});
    rule("付款实际进度填报", {"mnu_sjjdtb"});
    rule("供应商(无合同)货款结算", {"GYSJS"});
    rule("总分包合同付款管理", {"mnu_fbsfk"});
    rule("总分包合同结算管理", {"mnu_GcHtJsGL"});
    rule("单位往来帐综合查询", {"mnu_dwwl"}, {}, {"DwwlFind"});
    rule("借款还款查询", {"mnu_JkHkFind"}, {}, {}, 23);
    rule("期初现金余额设置", {"mnu_xjye"}, {}, {}, 24);
    rule("现金日记帐", {"mnu_xjRj"}, {}, {}, 25);
    rule("银行帐户信息管理", {"mnu_Zhxx"}, {}, {}, 26);
    rule("银行存款取款管理", {"mnu_bankC"}, {}, {}, 27);
    rule("银行日记帐", {"mnu_bankCK"}, {}, {}, 28);
    rule("移动版现场管理删除管理", {"mnu_newXcGl"});
    rule("移动版OA删除管理", {"mnu_OA"});
    for (const char* f : {"考核内容设置", "考核单设置", "考核评分管理", "考核评分确认", "考核归档管理"})
        rule(f, {"mnu_khgl"});
    rule("文件目录设置", {"mnu_WjMl"}, {15}, {"fileSz"});
    rule("文件新增管理", {"mnu_Wjxz"}, {15}, {"fileAdd"});
    rule("文件删除管理", {"mnu_WjSc"}, {15}, {"fileDelete"});
    rule("文件查询", {"mnu_WjCx"}, {15}, {"fileFind"});
    rule("节材设置", {"mnu_YgJcSz"});
    rule("节材确认管理", {"mnu_YgJcQrd"});
    rule("租赁材料租金结算报表", {"mnuzlMX"});
    rule("租赁材料结算统计报表", {"mnu_zlTj"});
    rule("运输明细报表", {"mnu_ylmx"});
    rule("银行存取款明细报表", {"mnu_Bankbb"});
    rule("其他支出明细报表", {"mnu_QtZcMx"});
    rule("其他支出统计报表", {"mnu_QtZcTj"});
    rule("现金日记账明细报表", {"mnu_XjrjzMx"}, {}, {"Xjrjz"});
    rule("银行日记账明细报表", {"mnu_YhrjzMx"}, {}, {"Yhrjz"});
    rule("总分包合同变更明细报表", {"mnu_rptHtBgMx"});
    rule("总分包合同付款明细报表", {"mnu_rptHtFkMx"});
    rule("总分包合同索赔明细报表", {"mnu_rptHtSpMx"});
    rule("总分包合同奖励明细报表", {"mnu_rptHtJlMx"});
    rule("总分包合同计量明细报表", {"mnu_rptHtJlJjMx"});
    rule("总分包合同结算明细报表", {"mnu_rptHtJsMx"});
    rule("工程利润统计报表", {"hgfhf"}, {14}, {"GdcbFind"});

    // Toolbar rights without a menu item.
    rule("原材料使用直观图", {}, {5});
    rule("进度管理", {}, {16, 18}, {"jdjh"});
    rule("进度计划归档管理", {}, {18}, {"jdjhgd"});
    rule("施工日志管理", {}, {18}, {"Sgrz"});
    rule("施工日志归档管理", {}, {18}, {"SGrzGd"});
    rule("安全检查管理", {}, {18}, {"AqGl"});
    rule("安全检查归档管理", {}, {18}, {"AqGd"});
    rule("质量检查管理", {}, {18}, {"ZlGl"});
    rule("质量检查归档管理", {}, {18}, {"ZlGd"});
    rule("会议纪要管理", {}, {18}, {"AZHy"});
    rule("会议纪要归档管理", {}, {18}, {"AZGd"});

    // Audit rights: each opens its entry of the audit drop-down.
    for (const AuditKind& kind : auditKinds())
        for (int level = 1; level <= 6; ++level)
            rule(kind.rightName(level).toUtf8().constData(), {}, {}, {kind.entryKey(level)});
    return rules;
}

const QHash<QString, Rule>& rules()
{
    static const QHash<QString, Rule> r = buildRules();
    return r;
}

} // namespace

ClassicPlan ApplyClassicRights(const QStringList& rows, int displayDp, const Availability& available)
{
    ClassicPlan plan;
    plan.keys = {1, 2, 3, 17, 19, 20};
    bool projectDev = false;
    for (const QString& stored : rows) {
        const QString name = stored.trimmed();
        projectDev = projectDev || isProjectDevEntryFunction(name);
        const auto it = rules().constFind(name);
        if (it == rules().constEnd())
            continue;
        const Rule& r = it.value();
        for (const QString& item : r.items)
            plan.items.insert(item);
        for (int key : r.keys)
            plan.keys.insert(key);
        for (const QString& entry : r.entries)
            plan.entries.insert(entry);
        if (r.slot)
            plan.tabRights[r.slot] = r.slot;
        plan.canAddCl = plan.canAddCl || r.canAddCl;
    }
    plan.tree = planQueryTree(rows, true);
    // The sign-in's own steps: project development and the dashboard.
    if (projectDev)
        plan.items.insert(QStringLiteral("mnu_xmkt"));
    if (displayDp != 0) {
        plan.items.insert(QStringLiteral("mnu_DpZs"));
        plan.keys.insert(13);
    }

    // What cannot be carried out here does not appear.
    for (auto it = plan.items.begin(); it != plan.items.end();) {
        const ClassicItem* item = classicItem(*it);
        it = item && available(item->action) ? std::next(it) : plan.items.erase(it);
    }
    for (auto it = plan.entries.begin(); it != plan.entries.end();) {
        const ClassicEntry* entry = classicEntry(*it);
        it = entry && available(entry->action) ? std::next(it) : plan.entries.erase(it);
    }
    for (auto it = plan.keys.begin(); it != plan.keys.end();) {
        const ClassicKey* key = classicKey(*it);
        bool keep = true;
        if (key && (key->index == 15 || key->index == 18)) {
            keep = false;
            for (const ClassicEntry& e : classicEntries())
                keep = keep || (e.toolKey == key->index && plan.entries.contains(e.key));
        } else if (key && key->dropDown) {
            // A drop-down none of whose windows exists would open empty.
            keep = false;
            for (const ClassicEntry& e : classicEntries())
                keep = keep || (e.toolKey == key->index && e.action.kind == OpenSpec::Kind::Window &&
                                available(e.action));
        } else if (key && key->action.kind == OpenSpec::Kind::Window) {
            keep = available(key->action);
        }
        it = keep ? std::next(it) : plan.keys.erase(it);
    }
    plan.workList = available(OpenSpec::open(QStringLiteral("FrmDjShZx")));
    HideEmptyMenus(plan);
    return plan;
}

void HideEmptyMenus(ClassicPlan& plan)
{
    plan.menus.clear();
    for (const ClassicItem& item : classicItems())
        if (plan.items.contains(item.name))
            plan.menus.insert(item.menu);
}

} // namespace yq
