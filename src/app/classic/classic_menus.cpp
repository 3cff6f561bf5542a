#include "app/classic/classic_menus.h"

#include "app/main_windows/function_targets.h"
#include "documents/audit_kinds.h"
#include "seams/prompt.h"

namespace yq {

namespace {

// The window of a function, as the launcher opens it too.
OpenSpec fn(const char* function)
{
    const OpenSpec* target = functionTarget(QString::fromUtf8(function));
    return target ? *target : OpenSpec::nothing();
}

QVector<ClassicItem> buildItems()
{
    QVector<ClassicItem> items;
    QString menu;
    QString submenu;
    auto in = [&](const char* m, const char* sub = "") {
        menu = QString::fromLatin1(m);
        submenu = QString::fromUtf8(sub);
    };
    auto item = [&](const char* name, const char* caption, OpenSpec action, int flags = NoFlag) {
        items.append({menu, submenu, QString::fromLatin1(name), QString::fromUtf8(caption), std::move(action), flags});
    };
    // An item whose caption is the function name it opens.
    auto same = [&](const char* name, const char* function, int flags = NoFlag) {
        item(name, function, fn(function), flags);
    };

    in("file");
    item("mnu_xmkt", "项目开拓", fn("立项管理"));
    same("mnu_gssz", "公司及合同主体信息设置");
    same("mnuGdCsh", "工地参数设置", KeepsIdle);
    same("clsz", "原材料参数设置", ResetsQueryPanel);
    same("fileSZ", "用户及权限设置");
    item("ftpsz", "Ftp主机参数设置", OpenSpec::open(QStringLiteral("FrmFTP")));
    same("mnu_shjb", "系统功能审核级别设置", KeepsIdle);
    same("mnu_CzMm", "重要功能操作密码设置");
    same("mnuinit", "项目完结设置");
    item("fileDataSouce", "报表数据源配置", OpenSpec::nothing());
    item("mnu_DpZs", "大屏展示工程岫环", OpenSpec::dashboard(), KeepsIdle);

    in("yugong");
    same("GZSHZH", "部门设置", ResetsQueryPanel);
    same("ygxx", "员工信息管理");
    same("mnu_YGKqDj", "员工考勤管理");
    same("mnu_YGKqYHz", "员工月考勤汇总");
    item("mnu_YgkqDel", "员工考勤删除管理", fn("员工考勤记录删除管理"));
    same("ygkh", "班组考核管理");

    in("mnu_HTmanage");
    same("mnu_HtZt", "公司及合同主体信息设置");
    item("mnu_GcHtSpxm", "合同项目清单和索赔项目设置", fn("合同清单项目和索赔项目设置"));
    item("mnu_GcHt", "总(分)包合同登记管理", fn("总分包合同登记管理"));
    item("mnu_GcHtBgGL", "总(分)包合同变更管理", fn("总分包合同变更管理"));
    item("mnu_GcHtSpGL", "总(分)包合同索赔管理", fn("总分包合同索赔管理"));
    item("mnu_GcHtJlGL", "总(分)包合同奖励管理", fn("总分包合同奖励管理"));
    item("mnu_GcHtJlJj", "合同计量计价管理", fn("总分包合同计量计价管理"));
    item("mnu_GcHtZhCx", "总(分)包合同综合查询", fn("总分包合同综合查询"));

    in("gysh");
    same("GYSDJ", "供应商信息管理");
    same("GYSGJ", "供应商运输工具设置", ResetsQueryPanel);
    same("GYSJG", "供应商原材料价格设置", ResetsQueryPanel);
    same("mnu_GxhtADD", "供销(采购)合同管理");
    same("mnu_GxHtFind", "供销(采购)合同综合查询");

    in("mnu_ysgl");
    same("mnu_ysdj", "预算管理");
    same("mnu_ysFind", "预算执行情况查询");
    same("mnu_ysclFx", "预算材料综合分析");

    in("mnu_Jh");
    same("mnu_JHdj", "采购计划管理");
    same("mnu_JhZx", "采购计划执行情况查询");
    same("mnu_JHHb", "采购计划综合查询");

    in("ycl");
    same("munfileJCnew", "材料入库管理");
    same("mnuDcOut", "材料出库管理");
    same("mnuDcBack", "材料退库管理");
    same("mnu_Dczjzc", "材料直进直出管理");
    same("munfileZLnew", "租赁材料出入库管理");
    same("mnu_sbzl", "租赁设备管理");
    in("ycl", "借(领)用管理");
    item("mnu_jydj", "借(领)用管理", fn("借用管理"));
    same("mnu_ghdj", "归还管理");
    same("mnu_jyfind", "借用查询");
    in("ycl", "原材料报损管理");
    item("mnu_clbs", "原材料报损管理", fn("原材料报损登记管理"));
    same("mnu_clbsFind", "原材料报损查询");
    in("ycl");
    same("mnu_YclDb", "原材料调拨管理");
    same("mnu_Pd", "原材料库存盘点管理");
    same("mnuDc", "原材料库存查询");
    item("mnu_zhcx", "工地原材料综合查询", fn("工地材料综合查询"));

    in("mnu_gdzc");
    same("mnu_gdzcGz", "固定资产购置管理");
    same("mnu_gdzcZj", "固定资产折旧管理");
    same("mnu_gdzctj", "固定资产使用统计");

    in("fileYL1");
    item("fileYL", "运输管理", fn("运力管理"));

    in("mnu_zjgl");
    same("mnu_News", "信息发布管理");
    same("mnu_zjdj", "证照登记管理", KeepsIdle);
    same("mnu_zjjy", "证照借用管理", KeepsIdle);
    same("mnu_zjgh", "证照归还管理", KeepsIdle);
    same("mnu_WjMl", "文件目录设置");
    item("mnu_Wjxz", "文件新增", fn("文件新增管理"));
    item("mnu_WjSc", "文件删除", fn("文件删除管理"), KeepsIdle);
    same("mnu_WjCx", "文件查询");
    item("mnu_newXcGl", "移动版现场管理", fn("移动版现场管理删除管理"));
    item("mnu_OA", "移动版OA管理", OpenSpec::say(QStringLiteral("请在手机版体验使用！"), kPromptCaption), KeepsIdle);
    item("mnu_khgl", "考核管理", OpenSpec::webApp(), KeepsIdle);
    same("mnu_fjzx", "附件中心", KeepsIdle);

    in("fileru");
    same("mnu_RzXm", "收款科目设置");
    same("fileru_cz", "收款管理");
    same("mnu_fkjdsz", "付款进度计划设置", KeepsIdle);
    item("mnu_sjjdtb", "工程实际进度填报", fn("付款实际进度填报"), KeepsIdle);
    item("mnu_YgJcSz", "员工节材设置", fn("节材设置"));
    item("mnu_YgJcQrd", "员工节材确认单", fn("节材确认管理"));
    same("mnu_Gz", "员工工资管理");
    same("mnu_Gzjs", "员工工资结算管理", KeepsIdle);
    same("mnu_gysfk", "供应商(无合同)付款管理");
    item("GYSJS", "供应商(无合同)结算管理", fn("供应商(无合同)货款结算"));
    same("mnu_GxHtFKADD", "供销(采购)合同付款管理");
    same("mnu_GxHtJs", "供销(采购)合同结算管理");
    item("mnu_fbsfk", "总(分)包合同收(付)款管理", fn("总分包合同付款管理"));
    item("mnu_GcHtJsGL", "总(分)包合同结算管理", fn("总分包合同结算管理"));
    same("mnu_dwwl", "单位往来帐综合查询");
    same("mnu_jk", "借款管理");
    same("mnu_hk", "还款管理");
    same("mnu_JkHkFind", "借款还款查询");
    same("mnu_Fkd", "奖惩管理");
    same("mnu_qtxm", "其它支出科目设置");
    same("qita", "其它支出管理");
    same("mnu_fapiao", "发票管理");
    same("mnu_fapiaofind", "发票查询");
    same("mnu_hpgl", "汇票管理", KeepsIdle);
    same("mnu_xjye", "期初现金余额设置");
    same("mnu_xjRj", "现金日记帐");
    same("mnu_Zhxx", "银行帐户信息管理");
    same("mnu_bankC", "银行存款取款管理", ResetsQueryPanel);
    same("mnu_bankZz", "银行转账管理");
    item("mnu_bankQ", "银行取款", OpenSpec::nothing());
    same("mnu_bankCK", "银行日记帐", ResetsQueryPanel);

    in("bb");
    same("mnu_JhReport", "采购计划报表", KeepsIdle);
    in("bb", "材料报表");
    same("filejc", "材料入库明细报表", ResetsQueryPanel);
    same("fileTj", "材料入库统计报表");
    same("mnuDcOutMx", "材料出库明细报表");
    same("mnuDcOutTj", "材料出库统计报表");
    same("mnuDcInMx", "材料退库明细报表");
    same("mnuDcInTj", "材料退库统计报表");
    same("mnu_DczjzcMx", "材料直进直出明细报表");
    same("mnu_DczjzcTj", "材料直进直出统计报表");
    in("bb", "租赁材料和设备报表");
    item("mnuzlMX", "租赁材料租金结算明细报表", fn("租赁材料租金结算报表"));
    item("mnu_zlTj", "租赁材料租金结算统计报表", fn("租赁材料结算统计报表"));
    same("mnu_zlclJyQd", "租赁材料结余清单报表");
    same("mnu_zlsbmx", "租赁设备明细报表");
    in("bb");
    same("mnu_gdzlmx", "固定资产明细报表");
    same("mnu_cldbMx", "材料调拨明细报表", KeepsIdle);
    same("signTable", "员工工资明细报表");
    same("mnu_yggzjsmx", "员工工资结算明细报表");
    same("mnu_gysfkmx", "供应商付款明细报表");
    same("mnu_gysjsmx", "供应商结算明细报表");
    item("mnu_ylmx", "运力明细报表", fn("运输明细报表"));
    same("mnu_jkhkmx", "借款还款明细报表");
    same("mnu_FakMx", "奖惩明细报表");
    item("mnu_Bankbb", "银行存取款报表", fn("银行存取款明细报表"));
    item("mnu_QtZcMx", "其它支出明细报表", fn("其他支出明细报表"));
    item("mnu_QtZcTj", "其它支出统计报表", fn("其他支出统计报表"));
    same("mnu_RzMx", "收款明细报表");
    same("mnu_XjrjzMx", "现金日记账明细报表");
    item("mnu_YhrjzMx", "银行日记帐明细报表", fn("银行日记账明细报表"));
    in("bb", "总(分)包合同报表");
    item("mnu_rptHtBgMx", "总(分)包合同变更明细报表", fn("总分包合同变更明细报表"));
    item("mnu_rptHtFkMx", "总(分)包合同付款明细报表", fn("总分包合同付款明细报表"));
    item("mnu_rptHtSpMx", "总(分)包合同索赔明细报表", fn("总分包合同索赔明细报表"));
    item("mnu_rptHtJlMx", "总(分)包合同奖励明细报表", fn("总分包合同奖励明细报表"));
    item("mnu_rptHtJlJjMx", "总(分)包合同计量计价报表", fn("总分包合同计量明细报表"));
    item("mnu_rptHtJsMx", "总(分)包合同结算明细报表", fn("总分包合同结算明细报表"));
    in("bb");
    same("hgfhf", "工程利润统计报表", ResetsQueryPanel);
    item("mnu_OAMx", "OA报表", OpenSpec::nothing());
    return items;
}

QVector<ClassicKey> buildKeys()
{
    auto key = [](int index, const char* caption, const char* tip, OpenSpec action, int flags = NoFlag,
                  bool dropDown = false) {
        return ClassicKey{index, QString::fromUtf8(caption), QString::fromUtf8(tip), dropDown, std::move(action), flags};
    };
    // The attendance window without a chosen tab.
    OpenSpec attendance = OpenSpec::open(QStringLiteral("员工考勤管理")).withTabs(QStringLiteral("SSTab1"), 3, 29, 31, -1);
    return {
        key(1, "锁定", "琐定", OpenSpec::nothing(), KeepsIdle),
        key(2, "解锁", "解琐", OpenSpec::nothing(), KeepsIdle),
        key(3, "退出", "退出", OpenSpec::nothing(), KeepsIdle),
        key(4, "查询", "查询", OpenSpec::nothing(), KeepsIdle),
        key(5, "直观图", "直观图", fn("原材料使用直观图"), KeepsIdle),
        key(6, "考勤", "", attendance),
        key(7, "合同", "", OpenSpec::nothing(), KeepsIdle),
        key(8, "计划", "", fn("采购计划管理")),
        key(9, "入库单", "", fn("材料入库管理")),
        key(10, "直进单", "", fn("材料直进直出管理")),
        key(11, "出库单", "", fn("材料出库管理")),
        key(12, "退库单", "", fn("材料退库管理")),
        key(13, "工程岫环", "", OpenSpec::dashboard(), KeepsIdle),
        key(14, "数据中心", "", OpenSpec::open(QStringLiteral("FrmSjZx"))),
        key(15, "文件管理", "", OpenSpec::nothing(), NoFlag, true),
        key(16, "进度管理", "", fn("进度管理"), KeepsIdle),
        key(17, "资料库", "", OpenSpec::nothing(), KeepsIdle),
        key(18, "现场管理", "", OpenSpec::nothing(), KeepsIdle, true),
        key(19, "审核中心", "", OpenSpec::nothing(), KeepsIdle, true),
        key(20, "领导查询", "", OpenSpec::nothing(), KeepsIdle, true),
    };
}

QVector<ClassicEntry> buildEntries()
{
    QVector<ClassicEntry> entries;
    auto entry = [&](int toolKey, const char* key, const char* text, OpenSpec action, int flags = NoFlag) {
        entries.append({toolKey, QString::fromLatin1(key), QString::fromUtf8(text), QString(), std::move(action), flags});
    };
    entry(15, "fileSz", "文件目录设置", fn("文件目录设置"), KeepsIdle);
    entry(15, "fileAdd", "文件新增管理", fn("文件新增管理"), KeepsIdle);
    entry(15, "fileDelete", "文件删除管理", fn("文件删除管理"), KeepsIdle);
    entry(15, "fileFind", "文件查询", fn("文件查询"), KeepsIdle);

    entry(18, "AqGl", "安全检查管理", fn("安全检查管理"));
    entry(18, "AqGd", "安全检查归档管理", fn("安全检查归档管理"));
    entry(18, "ZlGl", "质量检查管理", fn("质量检查管理"));
    entry(18, "ZlGd", "质量检查归档管理", fn("质量检查归档管理"));
    entry(18, "AZHy", "会议纪要管理", fn("会议纪要管理"));
    entry(18, "AZGd", "会议纪要归档管理", fn("会议纪要归档管理"));
    entry(18, "Sgrz", "施工日志", fn("施工日志管理"));
    entry(18, "SGrzGd", "施工日志归档管理", fn("施工日志归档管理"));
    entry(18, "QZGl", "签证管理", OpenSpec::nothing(), KeepsIdle);
    entry(18, "QZgdGl", "签证归档管理", OpenSpec::nothing(), KeepsIdle);
    entry(18, "jdjh", "进度计划管理", fn("进度管理"), KeepsIdle);
    entry(18, "jdjhgd", "进度计划归档管理", fn("进度计划归档管理"), KeepsIdle);
    entry(18, "zlgl", "资料库", OpenSpec::open(QStringLiteral("frmFtpZL")), KeepsIdle);
    for (const char* text : {"考核项目库设置", "考核标准设置", "考核表设置", "考核评分管理", "考核确认"})
        entry(18, "", text, OpenSpec::nothing(), KeepsIdle);

    for (const AuditKind& kind : auditKinds())
        for (int level = 1; level <= 6; ++level)
            entries.append({19, kind.entryKey(level), kind.entryText(level), kind.menuWord,
                            auditTarget(kind, level, kind.caption(level)), kind.resetsIdle(level) ? NoFlag : KeepsIdle});

    entry(20, "ZfbhtFind", "总分包合同综合查询", fn("总分包合同综合查询"));
    entry(20, "GxhtFind", "供销合同综合查询", fn("供销(采购)合同综合查询"));
    entry(20, "JhzxFind", "计划执行情况查询", fn("采购计划执行情况查询"));
    entry(20, "JhzhFind", "计划综合查询", fn("采购计划综合查询"));
    entry(20, "YszxFind", "预算执行情况查询", fn("预算执行情况查询"));
    entry(20, "GdclFind", "工地材料综合查询", fn("工地材料综合查询"));
    entry(20, "GdcbFind", "工地成本实时统计", fn("工程利润统计报表"));
    entry(20, "DwwlFind", "单位往来查询", fn("单位往来帐综合查询"));
    entry(20, "Xjrjz", "现金日记账明细", fn("现金日记账明细报表"));
    entry(20, "Yhrjz", "银行日记账明细", fn("银行日记账明细报表"), KeepsIdle);
    entry(20, "ysclzhfx", "预算材料综合分析", fn("预算材料综合分析"));
    return entries;
}

} // namespace

const QVector<ClassicMenu>& classicMenus()
{
    static const QVector<ClassicMenu> menus = {
        {"file", "参数设置"},         {"yugong", "员工管理"},   {"mnu_HTmanage", "总分包合同管理"},
        {"gysh", "供应商管理"},       {"mnu_ysgl", "预算管理"}, {"mnu_Jh", "计划管理"},
        {"ycl", "原材料管理"},        {"mnu_gdzc", "固定资产管理"}, {"fileYL1", "运力管理"},
        {"mnu_zjgl", "协同办公OA"},   {"fileru", "财务管理"},   {"bb", "报表中心"},
    };
    return menus;
}

const QVector<ClassicItem>& classicItems()
{
    static const QVector<ClassicItem> items = buildItems();
    return items;
}

const ClassicItem* classicItem(const QString& name)
{
    for (const ClassicItem& i : classicItems())
        if (i.name == name)
            return &i;
    return nullptr;
}

const QVector<ClassicKey>& classicKeys()
{
    static const QVector<ClassicKey> keys = buildKeys();
    return keys;
}

const ClassicKey* classicKey(int index)
{
    for (const ClassicKey& k : classicKeys())
        if (k.index == index)
            return &k;
    return nullptr;
}

const QVector<ClassicEntry>& classicEntries()
{
    static const QVector<ClassicEntry> entries = buildEntries();
    return entries;
}

const ClassicEntry* classicEntry(const QString& key)
{
    if (key.isEmpty())
        return nullptr;
    for (const ClassicEntry& e : classicEntries())
        if (e.key == key)
            return &e;
    return nullptr;
}

} // namespace yq
