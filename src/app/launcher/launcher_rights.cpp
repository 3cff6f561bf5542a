#include "app/launcher/launcher_rights.h"

#include "db/db.h"

namespace yq {

const QVector<LauncherPanel>& launcherPanels()
{
    static const QVector<LauncherPanel> panels = {
        {1, 0, "VsButtonJc", 21, 16, "Labcs"},   {2, 1, "VsButtonKt", 10, 9, "Labkt"},
        {3, 2, "VsButtonHt", 13, 11, "Labht"},   {4, 3, "VsButtonRy", 6, 5, "Labry"},
        {5, 4, "VsButtonYs", 3, 2, "Labys"},     {6, 5, "VsButtonJh", 3, 2, "Labjh"},
        {7, 6, "VsButtonCl", 19, 18, "Labcl"},   {8, 7, "VsButtonJx", 5, 4, "Labjx"},
        {9, 8, "VsButtonZj", 28, 27, "Labzj"},   {10, 9, "VsButtonBg", 21, 15, "Labbg"},
        {11, 10, "VsButtonXc", 17, 16, "Labxc"}, {12, 11, "VsButtonSh", 196, 192, "LabSh"},
        {14, 12, "VsButtonBb", 43, 42, "Labbb"},
    };
    return panels;
}

const LauncherPanel* launcherPanelOfCategory(int category)
{
    for (const LauncherPanel& p : launcherPanels())
        if (p.category == category)
            return &p;
    return nullptr;
}

const LauncherPanel* launcherPanelAt(int index)
{
    for (const LauncherPanel& p : launcherPanels())
        if (p.index == index)
            return &p;
    return nullptr;
}

const QStringList& assessmentFunctions()
{
    static const QStringList names = {"考核内容设置", "考核单设置", "考核评分管理", "考核评分确认", "考核归档管理"};
    return names;
}

namespace {

// A category-1 right that also stands on other panels, in the order its
// extra buttons are placed.
struct SharedRight {
    const char* name;
    QList<int> alsoOn;
    int slot;
};

const QVector<SharedRight>& sharedBaseRights()
{
    static const QVector<SharedRight> rights = {
        {"公司及合同主体信息设置", {3}, 0},
        {"合同清单项目和索赔项目设置", {3}, 0},
        {"供应商信息管理", {3, 7}, 9},
        {"供应商运输工具设置", {7}, 10},
        {"供应商原材料价格设置", {7}, 11},
        {"员工信息管理", {4}, 0},
        {"部门设置", {4}, 0},
        {"收款科目设置", {9}, 0},
        {"其它支出科目设置", {9}, 0},
        {"银行帐户信息管理", {9}, 26},
        {"期初现金余额设置", {9}, 24},
    };
    return rights;
}

// Rights of a category that grant a tab slot or enable a picture button.
struct CategoryEffect {
    int category;
    const char* name;
    int slot;
    int picture;
};

const QVector<CategoryEffect>& categoryEffects()
{
    static const QVector<CategoryEffect> effects = {
        {7, "原材料报损登记管理", 14, 0}, {7, "原材料报损查询", 15, 0},
        {8, "固定资产购置管理", 16, 0},   {8, "固定资产折旧管理", 17, 0},
        {8, "固定资产使用统计", 18, 0},   {9, "其它支出管理", 0, 10},
        {9, "借款还款查询", 23, 0},       {9, "期初现金余额设置", 24, 0},
        {9, "现金日记帐", 25, 0},         {9, "银行帐户信息管理", 26, 0},
        {9, "银行存款取款管理", 27, 0},   {9, "银行日记帐", 28, 0},
        {10, "文件查询", 0, 11},          {10, "信息发布管理", 0, 25},
        {10, "员工考勤管理", 29, 0},      {10, "员工月考勤汇总", 30, 0},
        {10, "员工考勤记录删除管理", 31, 0},
        {11, "考核内容设置", 0, 14},      {11, "考核单设置", 0, 14},
        {11, "考核评分管理", 0, 14},      {11, "考核评分确认", 0, 14},
        {11, "考核归档管理", 0, 14},      {11, "施工日志管理", 0, 23},
        {11, "安全检查管理", 0, 19},      {11, "质量检查管理", 0, 20},
        {11, "会议纪要管理", 0, 21},
    };
    return effects;
}

// The category of a row as a number; 0 for a null or a text that is no number.
int categoryOf(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return 0;
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Puts a button on a panel: the next index up to the fill limit.
bool place(LauncherPlan& plan, int category, const QString& caption)
{
    const LauncherPanel* panel = launcherPanelOfCategory(category);
    if (!panel || plan.panels[category].size() > panel->fillLimit)
        return false;
    plan.panels[category].append(caption);
    return true;
}

} // namespace

LauncherPlan ResetLauncherRights()
{
    LauncherPlan plan;
    plan.enabledPictures = {7, 8, 9, 12, 13, 15, 16, 17, 18, 22, 24, 26, 27};
    return plan;
}

LauncherPlan ApplyLauncherRights(const QVector<RightRow>& rows)
{
    LauncherPlan plan = ResetLauncherRights();
    for (const RightRow& row : rows) {
        const int category = categoryOf(row.category);
        if (category < 1 || category > 14 || category == 13)
            continue;
        if (!place(plan, category, row.name))
            continue;
        const QString& name = row.name;
        if (category == 1) {
            for (const SharedRight& s : sharedBaseRights()) {
                if (name != QString::fromUtf8(s.name))
                    continue;
                for (int other : s.alsoOn)
                    place(plan, other, name);
                if (s.slot)
                    plan.tabRights[s.slot] = s.slot;
            }
            if (name == QStringLiteral("员工信息管理")) {
                plan.enabledPictures << 7;
                plan.addressBookNumber = true;
            }
            if (name == QStringLiteral("原材料参数设置"))
                plan.canAddCl = true;
        }
        for (const CategoryEffect& e : categoryEffects()) {
            if (e.category != category || name != QString::fromUtf8(e.name))
                continue;
            if (e.slot)
                plan.tabRights[e.slot] = e.slot;
            if (e.picture)
                plan.enabledPictures << e.picture;
        }
        if (category == 10 && name == QStringLiteral("附件中心"))
            plan.attachmentCentre = true;
        if (category == 14 && (name == QStringLiteral("工程利润统计报表") || name == QStringLiteral("数据中心")))
            plan.dataCentre = true;
    }
    // The sign-in's assessment step: any assessment function, whatever its
    // category, opens the assessment icons of the desk.
    for (const RightRow& row : rows)
        if (assessmentFunctions().contains(row.name.trimmed()))
            plan.enabledPictures << 14 << 28 << 29 << 30 << 31;
    return plan;
}

std::optional<QVector<RightRow>> readLauncherRights(Db& db, const QString& userId)
{
    QVector<RightRow> rows;
    if (!db.forEach(QStringLiteral("select 功能类别, 功能名称 from 用户权限明细表 where 用户编号 = ? order by 功能类别"),
                    {userId}, [&](const QSqlQuery& q) { rows.append({q.value(0), q.value(1).toString()}); }))
        return std::nullopt;
    return rows;
}

} // namespace yq
