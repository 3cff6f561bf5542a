#include "app/launcher/launcher_panels.h"

#include "app/main_windows/function_targets.h"
#include "documents/audit_kinds.h"
#include "seams/prompt.h"

#include <QHash>

namespace yq {

namespace {

enum Flags { Resets = 0, Keeps = 1, Modeless = 2 };

using Panel = QHash<QString, PanelEntry>;

void add(Panel& p, const char* caption, OpenSpec action, int flags = Resets)
{
    PanelEntry e;
    e.caption = QString::fromUtf8(caption);
    e.action = std::move(action);
    e.resetsIdle = !(flags & Keeps);
    e.modeless = flags & Modeless;
    p.insert(e.caption, e);
}

// An entry that opens its function's own window.
void fn(Panel& p, const char* function, int flags = Resets)
{
    const OpenSpec* target = functionTarget(QString::fromUtf8(function));
    add(p, function, target ? *target : OpenSpec::nothing(), flags);
}

Panel reports()
{
    Panel p;
    for (const char* f :
         {"材料入库明细报表", "材料入库统计报表", "材料出库明细报表", "材料出库统计报表", "材料退库明细报表",
          "材料退库统计报表", "材料直进直出明细报表", "材料直进直出统计报表", "租赁材料租金结算报表",
          "租赁材料结算统计报表", "租赁材料结余清单报表", "租赁设备明细报表", "固定资产明细报表", "材料调拨明细报表",
          "员工工资明细报表", "员工工资结算明细报表", "供应商付款明细报表", "供应商结算明细报表", "运输明细报表",
          "借款还款明细报表", "奖惩明细报表", "银行存取款明细报表", "其他支出明细报表", "其他支出统计报表",
          "收款明细报表", "现金日记账明细报表", "银行日记账明细报表", "总分包合同变更明细报表",
          "总分包合同付款明细报表", "总分包合同索赔明细报表", "总分包合同奖励明细报表", "总分包合同计量明细报表",
          "总分包合同结算明细报表", "工程利润统计报表", "采购计划报表"})
        fn(p, f, Keeps);
    add(p, "OA报表", OpenSpec::nothing(), Keeps);
    return p;
}

Panel office()
{
    Panel p;
    for (const char* f : {"信息发布管理", "员工考勤管理", "员工月考勤汇总", "节材设置", "节材确认管理", "附件中心"})
        fn(p, f);
    for (const char* f : {"文件目录设置", "文件新增管理", "文件删除管理", "文件查询", "证照登记管理", "证照借用管理",
                          "证照归还管理"})
        fn(p, f, Keeps);
    // Nothing is defined for the super-user; everybody else is refused.
    add(p, "移动版OA删除管理", OpenSpec::open(QStringLiteral("FrmOA")).kolvaOnly(), Keeps);
    return p;
}

Panel materials()
{
    Panel p;
    for (const char* f : {"材料入库管理", "材料出库管理", "材料退库管理", "材料直进直出管理", "租赁材料出入库管理",
                          "借用管理", "归还管理", "借用查询", "原材料使用直观图"})
        fn(p, f, Keeps);
    for (const char* f : {"原材料报损登记管理", "原材料报损查询", "原材料调拨管理", "原材料库存盘点管理",
                          "原材料库存查询", "工地材料综合查询", "供应商信息管理", "供应商运输工具设置",
                          "供应商原材料价格设置"})
        fn(p, f);
    return p;
}

Panel contracts()
{
    Panel p;
    for (const char* f : {"公司及合同主体信息设置", "合同清单项目和索赔项目设置", "供应商信息管理", "总分包合同登记管理",
                          "总分包合同变更管理", "总分包合同索赔管理", "总分包合同奖励管理", "总分包合同计量计价管理",
                          "总分包合同综合查询", "供销(采购)合同管理", "供销(采购)合同综合查询"})
        fn(p, f);
    return p;
}

Panel baseSettings()
{
    Panel p;
    fn(p, "用户及权限设置", Keeps);
    fn(p, "工地参数设置", Keeps | Modeless);
    fn(p, "系统功能审核级别设置", Keeps | Modeless);
    for (const char* f : {"原材料参数设置", "部门设置", "员工信息管理", "公司及合同主体信息设置",
                          "合同清单项目和索赔项目设置", "供应商信息管理", "供应商运输工具设置", "供应商原材料价格设置",
                          "收款科目设置", "其它支出科目设置", "银行帐户信息管理", "期初现金余额设置",
                          "重要功能操作密码设置", "项目完结设置"})
        fn(p, f);
    return p;
}

Panel plans()
{
    Panel p;
    for (const char* f : {"采购计划管理", "采购计划执行情况查询", "采购计划综合查询"})
        fn(p, f);
    return p;
}

Panel machinery()
{
    Panel p;
    fn(p, "租赁设备管理", Keeps);
    for (const char* f : {"固定资产购置管理", "固定资产折旧管理", "固定资产使用统计", "运力管理"})
        fn(p, f);
    return p;
}

Panel projectDevelopment()
{
    Panel p;
    for (const char* f : {"立项管理", "立项归档管理", "开拓项目状态修改", "合作单位管理", "竞标单位管理", "项目进展管理",
                          "项目资料管理", "投标节点管理", "开拓项目成本转移", "项目开拓综合查询"})
        fn(p, f);
    for (PanelEntry& e : p)
        e.resetsIdleFirst = true;
    return p;
}

Panel people()
{
    Panel p;
    fn(p, "员工信息管理", Modeless);
    for (const char* f : {"部门设置", "员工考勤管理", "员工月考勤汇总", "班组考核管理"})
        fn(p, f);
    add(p, "员工考勤记录删除管理", OpenSpec::say(QStringLiteral("该功能已关闭"), kPromptCaption), Keeps);
    return p;
}

Panel siteRecords()
{
    Panel p;
    for (const char* f : {"进度管理", "进度计划归档管理", "施工日志管理", "施工日志归档管理", "考核内容设置", "考核单设置",
                          "考核评分管理", "考核评分确认", "考核归档管理"})
        fn(p, f, Keeps);
    for (const char* f : {"安全检查管理", "安全检查归档管理", "质量检查管理", "质量检查归档管理", "会议纪要管理",
                          "会议纪要归档管理"})
        fn(p, f);
    add(p, "考勤范围和时间设置", OpenSpec::say(QStringLiteral("请在手机端设置！"), kPromptCaption), Keeps);
    fn(p, "移动版现场管理删除管理", Modeless);
    return p;
}

Panel budgets()
{
    Panel p;
    for (const char* f : {"预算管理", "预算执行情况查询", "预算材料综合分析"})
        fn(p, f);
    return p;
}

Panel funds()
{
    Panel p;
    for (const char* f : {"收款科目设置", "其它支出科目设置", "银行帐户信息管理", "期初现金余额设置", "收款管理",
                          "员工工资管理", "供应商(无合同)付款管理", "供应商(无合同)货款结算", "供销(采购)合同付款管理",
                          "供销(采购)合同结算管理", "总分包合同付款管理", "总分包合同结算管理", "单位往来帐综合查询",
                          "借款管理", "还款管理", "借款还款查询", "奖惩管理", "其它支出管理", "现金日记帐",
                          "银行存款取款管理", "银行转账管理", "银行日记帐", "发票管理", "发票查询"})
        fn(p, f);
    for (const char* f : {"付款进度计划设置", "付款实际进度填报", "员工工资结算管理", "汇票管理"})
        fn(p, f, Keeps);
    return p;
}

// The audit centre: one entry per audit right, its window at that level.
Panel auditCentre()
{
    Panel p;
    for (const AuditKind& kind : auditKinds()) {
        for (int level = 1; level <= 6; ++level) {
            PanelEntry e;
            e.caption = kind.rightName(level);
            e.action = kind.window.isEmpty() ? OpenSpec::say(QStringLiteral("功能尚未开放！"), kPromptCaption)
                                             : auditTarget(kind, level, kind.launcherCaption(level));
            e.resetsIdle = kind.resetsIdle(level);
            p.insert(e.caption, e);
        }
    }
    return p;
}

const QHash<int, Panel>& panels()
{
    static const QHash<int, Panel> all = {
        {1, baseSettings()}, {2, projectDevelopment()}, {3, contracts()}, {4, people()},  {5, budgets()},
        {6, plans()},        {7, materials()},          {8, machinery()}, {9, funds()},   {10, office()},
        {11, siteRecords()}, {12, auditCentre()},       {14, reports()},
    };
    return all;
}

} // namespace

const PanelEntry* launcherPanelEntry(int category, const QString& caption)
{
    const auto panel = panels().constFind(category);
    if (panel == panels().constEnd())
        return nullptr;
    const auto it = panel->constFind(caption);
    return it == panel->constEnd() ? nullptr : &it.value();
}

} // namespace yq
