#include "pickers/doc_query/doc_query_codes.h"

#include "pickers/doc_query/cell_lists.h"

namespace yq::docquery {

namespace {

const QString kSite = QStringLiteral("工地名称");

// The lists of the site's progress stages, receiving units and their pickers
// follow the site chosen in Cmb(2).
const QString kSiteNo = QStringLiteral("(select 工地编号 from 工地名称 where 工地名称=?)");
const ListNeed kNeedSite{QStringLiteral("Cmb(2)"), QStringLiteral("请选择工地名称！"), false};

BoxList items(const QStringList& list)
{
    return BoxList{list, {}, {}};
}

BoxList query(const QString& sql, const QStringList& argBoxes = {}, const QString& scope = {})
{
    return BoxList{{}, {ListQuery{sql, argBoxes, scope, false}}, {}};
}

BoxList stagesOfSite(bool siteRequired)
{
    BoxList l = query(QStringLiteral("select 进度标志 from 工程进度表 where 工地编号 in ") + kSiteNo +
                          QStringLiteral(" order by 进度标志"),
                      {QStringLiteral("Cmb(2)")});
    if (siteRequired)
        l.needs << kNeedSite;
    return l;
}

BoxList unitsOfSite()
{
    BoxList l = query(QStringLiteral("select 承包商名称 from 承包商 where 工地编号 in ") + kSiteNo +
                          QStringLiteral(" order by 承包商编号"),
                      {QStringLiteral("Cmb(2)")});
    // Own crews draw material too: the trades follow the units.
    l.queries << ListQuery{QStringLiteral("select 名称 from 工种"), {}, {}, true};
    l.needs << kNeedSite;
    return l;
}

BoxList pickersOfUnit()
{
    BoxList l = query(QStringLiteral("select 提货人姓名 from 提货人 where 工地编号 in ") + kSiteNo +
                          QStringLiteral(" and 承包商编号 in (select 承包商编号 from 承包商 where 承包商名称=? and 工地编号 in ") +
                          kSiteNo + QStringLiteral(") order by 提货人编号"),
                      {QStringLiteral("Cmb(2)"), QStringLiteral("Cmb(1)"), QStringLiteral("Cmb(2)")});
    // The members of an own crew.
    l.queries << ListQuery{QStringLiteral("select 姓名 from 员工表 where 工种=?"), {QStringLiteral("Cmb(1)")}, {}, true};
    l.needs << kNeedSite << ListNeed{QStringLiteral("Cmb(1)"), QStringLiteral("请选择分包商！"), true};
    return l;
}

// The document numbers of a table within the user's sites.
BoxList numbersInScope(const QString& table, const QString& extra = {})
{
    return query(QStringLiteral("select distinct 编号 from ") + table + QStringLiteral(" where ") + extra, {}, kSite);
}

Condition eq(const char* box, const char* column)
{
    return Condition{QString::fromUtf8(box), QString::fromUtf8(column), Cmp::Equal};
}

// What every code shares: the boxes at load and their lists on focus, the
// own-documents column and the ordering.
QueryCode base(int code, const QString& caption, const QString& head, const QString& opener)
{
    QueryCode c;
    c.code = code;
    c.layout.caption = caption;
    c.layout.loadLists[QStringLiteral("Cmb(4)")] = query(QStringLiteral("select distinct 姓名 from 员工表"));
    c.layout.loadLists[QStringLiteral("Cmb(3)")] = items({QStringLiteral("已付"), QStringLiteral("未付")});
    c.layout.focusLists[QStringLiteral("Cmb(9)")] = stagesOfSite(false);
    c.layout.focusLists[QStringLiteral("Cmb(8)")] = query(QStringLiteral(" select distinct 品名 from 材料品名表 "));
    c.layout.focusLists[QStringLiteral("Cmb(5)")] = query(QStringLiteral("select distinct(personname) from 用户表"));
    c.filter.head = head;
    c.filter.ownColumn = QStringLiteral("制单人");
    c.filter.tail = QStringLiteral(" order by 日期,编号");
    c.opener = OpenerTarget{opener, QStringLiteral("MSF"), false, QStringLiteral("Picture2"), false,
                            QStringLiteral("Toolbar2"), {}};
    return c;
}

// The columns the boxes compare: Cmb(1) `party`, Cmb(8) `material`, Cmb(3)
// `state`, Cmb(4) `handler`, Cmb(5) `maker`.
struct Columns {
    const char* party = nullptr;
    const char* material = nullptr;
    const char* state = nullptr;
    const char* handler = nullptr;
    bool paidAtOnce = false;
    const char* maker = "制单人";
    bool planAndContract = false;
    bool stage = false;
    bool siteScope = true;
};

// The conditions in the order the filter adds them.
QList<Condition> conditions(const Columns& k)
{
    QList<Condition> c{eq("Cmb(0)", "编号")};
    if (k.party)
        c << eq("Cmb(1)", k.party);
    c << (k.siteScope ? Condition{QStringLiteral("Cmb(2)"), kSite, Cmp::SiteOrScope} : eq("Cmb(2)", "盘点人"));
    if (k.material)
        c << eq("Cmb(8)", k.material);
    if (k.state)
        c << eq("Cmb(3)", k.state);
    if (k.handler)
        c << eq("Cmb(4)", k.handler);
    if (k.paidAtOnce)
        c << Condition{QStringLiteral("Ck"), QStringLiteral("现付标志"), Cmp::IsSet};
    c << eq("Cmb(5)", k.maker);
    c << Condition{QStringLiteral("Txt(1)"), QStringLiteral("日期"), Cmp::DateFrom}
      << Condition{QStringLiteral("Txt(2)"), QStringLiteral("日期"), Cmp::DateTo};
    if (k.planAndContract)
        c << eq("Cmb(6)", "计划编号") << eq("Cmb(7)", "合同编号");
    if (k.stage)
        c << eq("Cmb(9)", "进度标志");
    return c;
}

// Receipts (2) and direct deliveries (14): plan, contract and supplier pickers, the 现付 box.
QueryCode deliveries(int code, const QString& head, const QString& table, const QString& opener,
                     const QString& cellColumns)
{
    QueryCode c = base(code, QStringLiteral("原材料单据查询"), head, opener);
    c.cells = numberedCells(columnList(cellColumns));
    c.layout.shown = {QStringLiteral("Lab(11)"), QStringLiteral("Cmb(9)"),   QStringLiteral("Lab(8)"),
                      QStringLiteral("Cmb(6)"),  QStringLiteral("CmdBh(0)"), QStringLiteral("Lab(9)"),
                      QStringLiteral("Cmb(7)"),  QStringLiteral("CmdBh(1)"), QStringLiteral("CmdBh(2)"),
                      QStringLiteral("Ck")};
    c.layout.focusLists[QStringLiteral("Cmb(0)")] = numbersInScope(table);
    c.layout.focusLists[QStringLiteral("Cmb(1)")] =
        query(QStringLiteral("select 供应商名称 from 原材料供应商 where 类别 like '1___'"));
    c.filter.conditions = conditions({.party = "姓名",
                                      .state = "付款标志",
                                      .handler = "采购人",
                                      .paidAtOnce = true,
                                      .planAndContract = true,
                                      .stage = true});
    c.opener.zeroBox = QStringLiteral("Txt(2)");
    return c;
}

// Plans (10) and the two plan queries (11, 12).
QueryCode plans(int code, const QString& caption, const QString& head, const QString& tail, const QString& opener,
                const QString& numbersRestriction)
{
    QueryCode c = base(code, caption, head, opener);
    c.layout.shown = {QStringLiteral("Lab(11)"), QStringLiteral("Cmb(9)"), QStringLiteral("Lab(10)"),
                      QStringLiteral("Cmb(8)")};
    c.layout.labels = {{QStringLiteral("Lab(0)"), QStringLiteral("计划编号")},
                       {QStringLiteral("Lab(1)"), QStringLiteral("计划名称")},
                       {QStringLiteral("Lab(2)"), QStringLiteral("材料类别")}};
    // The plan table names no handler: the box would filter nothing.
    c.layout.disabled = {QStringLiteral("Cmb(4)")};
    c.layout.loadLists[QStringLiteral("Cmb(3)")] = items({QStringLiteral("零星材料"), QStringLiteral("大材")});
    c.layout.focusLists[QStringLiteral("Cmb(0)")] = numbersInScope(QStringLiteral("采购计划表"), numbersRestriction);
    c.layout.focusLists[QStringLiteral("Cmb(1)")] =
        query(QStringLiteral("select distinct 计划名称 from 采购计划表 where "), {}, kSite);
    c.filter.conditions = conditions(
        {.party = "计划名称", .material = "品名", .state = "物资类别", .maker = "计划人", .stage = true});
    c.filter.ownColumn = QStringLiteral("计划人");
    c.filter.tail = tail;
    return c;
}

// Issues (16) and returns (23): the unit, stage and picker lists follow the chosen site.
QueryCode issues(int code, const QString& head, const QString& table, const QString& opener)
{
    QueryCode c = base(code, QStringLiteral("原材料单据查询"), head, opener);
    c.layout.labels = {{QStringLiteral("Lab(2)"), QStringLiteral("进度标志")},
                       {QStringLiteral("Lab(1)"), QStringLiteral("领料部门")},
                       {QStringLiteral("Lab(3)"), QStringLiteral("领料人")}};
    c.layout.focusLists[QStringLiteral("Cmb(3)")] = stagesOfSite(true);
    c.layout.focusLists[QStringLiteral("Cmb(1)")] = unitsOfSite();
    c.layout.focusLists[QStringLiteral("Cmb(4)")] = pickersOfUnit();
    c.layout.focusLists[QStringLiteral("Cmb(0)")] = numbersInScope(table);
    c.filter.conditions = conditions({.party = "承包商名称", .state = "进度标志", .handler = "提货人姓名"});
    c.cells = numberedCells(columnList(QStringLiteral("编号,工地名称,承包商名称,日期,提货人姓名,制单人,备注,进度标志")));
    return c;
}

// Rented materials (18) and rented machinery (19): the lessor picker, rental suppliers.
QueryCode rentals(int code, const QString& head, const QString& table, const QString& opener, const Columns& k)
{
    QueryCode c = base(code, QStringLiteral("原材料单据查询"), head, opener);
    c.layout.shown = {QStringLiteral("CmdBh(2)")};
    c.layout.focusLists[QStringLiteral("Cmb(0)")] = numbersInScope(table);
    c.layout.focusLists[QStringLiteral("Cmb(1)")] =
        query(QStringLiteral("select 供应商名称 from 原材料供应商 where 类别 like '__1_'"));
    c.filter.conditions = conditions(k);
    return c;
}

QString audits()
{
    return auditColumns(1, 6).join(QLatin1Char(','));
}

QList<QueryCode> planCodes()
{
    // The plan window finds its plans whatever their audit state, as its filter does;
    // the two plan queries list only the plans in force.
    QueryCode plan = plans(10, QStringLiteral("采购计划查询"),
                           QStringLiteral("select 编号, 计划名称,日期,工地名称,备注,计划人,价格修改标志,价格隐藏标志,"
                                          "sum(计划金额)as 总金额,租赁标志,进度标志 from 采购计划表 "),
                           QStringLiteral("  group by 编号,计划名称,日期,工地名称,进度标志,备注,计划人,价格修改标志,"
                                          "价格隐藏标志,租赁标志 order by 日期,编号"),
                           QStringLiteral("采购计划管理"), {});
    plan.cells = numberedCells(columnList(
        QStringLiteral("编号,工地名称,计划名称,日期,计划人,备注,价格修改标志,价格隐藏标志,总金额,租赁标志,进度标志")));
    QList<QueryCode> out{plan};
    const QString head =
        QStringLiteral("select distinct(编号), 计划名称,日期,工地名称,备注,计划人,租赁标志,进度标志 from 采购计划表");
    const QString inForce = QStringLiteral("编号 in(select 计划编号 from 采购计划审核表 where 状态=1)");
    for (const auto& [code, opener] :
         {std::pair{11, QStringLiteral("采购计划执行情况查询")}, std::pair{12, QStringLiteral("采购计划综合查询")}}) {
        QueryCode c = plans(code, QStringLiteral("采购计划执行情况查询"), head,
                            QStringLiteral(" and ") + inForce + QStringLiteral(" order by 日期,编号"), opener,
                            inForce + QStringLiteral(" and "));
        c.cells = numberedCells(columnList(QStringLiteral("编号,工地名称,计划名称,日期,计划人,备注,租赁标志,进度标志")));
        out << c;
    }
    return out;
}

QueryCode stocktakes()
{
    QueryCode c = base(13, QStringLiteral("原材料单据查询"),
                       QStringLiteral("select distinct(编号), 类别,日期,盘点人,备注,制单人,库房名称 from 盘点表"),
                       QStringLiteral("库存盘点管理"));
    c.layout.labels = {{QStringLiteral("Lab(0)"), QStringLiteral("盘点编号")},
                       {QStringLiteral("Lab(1)"), QStringLiteral("材料类别")},
                       {QStringLiteral("Lab(7)"), QStringLiteral("盘点人")}};
    c.layout.hidden = {QStringLiteral("cmdgd")};
    c.layout.enabled = {QStringLiteral("Cmb(2)")};
    c.layout.disabled = {QStringLiteral("Cmb(3)"), QStringLiteral("Cmb(4)")};
    c.layout.loadLists[QStringLiteral("Cmb(1)")] =
        items({QStringLiteral("零星材料"), QStringLiteral("大材"), QStringLiteral("租赁材料")});
    c.layout.focusLists[QStringLiteral("Cmb(0)")] = query(QStringLiteral("select distinct 编号 from 盘点表"));
    c.layout.focusLists[QStringLiteral("Cmb(2)")] = query(QStringLiteral("select 姓名 from 员工表"));
    c.filter.conditions = conditions({.party = "类别", .siteScope = false});
    c.opener.enablePanel = true;
    c.cells = numberedCells(columnList(QStringLiteral("编号,类别,日期,盘点人,备注,制单人,库房名称")));
    return c;
}

QueryCode rentedMaterials()
{
    QueryCode c = rentals(18,
                          QStringLiteral("select distinct(编号),计划编号,工地名称,姓名,业务类型,日期,经办人,制单人,备注,"
                                         "结算标志,状态,级别,") +
                              audits() + QStringLiteral(",合同编号 from 租赁明细表"),
                          QStringLiteral("租赁明细表"), QStringLiteral("租赁材料管理"),
                          {.party = "姓名", .state = "业务类型", .handler = "经办人"});
    c.layout.labels = {{QStringLiteral("Lab(2)"), QStringLiteral("业务类型")}};
    c.layout.loadLists[QStringLiteral("Cmb(3)")] = items({QStringLiteral("租"), QStringLiteral("还")});
    c.cells = numberedCells(
        columnList(QStringLiteral("编号,工地名称,姓名,业务类型,日期,经办人,制单人,备注,结算标志,状态,级别")) +
        auditColumns(1, 6) + QStringList{QStringLiteral("计划编号"), QStringLiteral("合同编号")});
    return c;
}

QueryCode rentedMachinery()
{
    QueryCode c = rentals(19,
                          QStringLiteral("select distinct(编号),工地名称,日期,供应商名称,付款标志,付款方式,银行,银行账号,"
                                         "经办人,制单人,备注,结算标志,状态,级别,") +
                              audits() + QStringLiteral(",合同编号 from 设备租赁表"),
                          QStringLiteral("设备租赁表"), QStringLiteral("租赁机械设备管理"),
                          {.party = "供应商名称", .state = "付款标志", .handler = "经办人"});
    c.layout.focusLists[QStringLiteral("Cmb(4)")] = query(QStringLiteral("select 姓名 from 员工表"));
    c.opener.zeroBox = QStringLiteral("Txt(2)");
    c.cells = numberedCells(columnList(QStringLiteral("编号,工地名称,日期,供应商名称,付款标志,付款方式,银行,银行账号,"
                                                      "经办人,制单人,备注,结算标志,状态,级别")) +
                            auditColumns(1, 6) + QStringList{QStringLiteral("合同编号")});
    return c;
}

QueryCode budgets()
{
    QueryCode c = base(20, QStringLiteral("预算查询"),
                       QStringLiteral("select distinct(编号), 预算名称,日期,工地名称,备注,预算人,进度标志 from 材料预算表"),
                       QStringLiteral("材料预算管理"));
    c.layout.shown = {QStringLiteral("Lab(11)"), QStringLiteral("Cmb(9)")};
    c.layout.labels = {{QStringLiteral("Lab(0)"), QStringLiteral("预算编号")},
                       {QStringLiteral("Lab(1)"), QStringLiteral("预算名称")},
                       {QStringLiteral("Lab(4)"), QStringLiteral("预算人")}};
    c.layout.hidden = {QStringLiteral("Lab(2)"), QStringLiteral("Lab(3)")};
    c.layout.disabled = {QStringLiteral("Cmb(2)"), QStringLiteral("Cmb(3)"), QStringLiteral("Cmb(4)")};
    const BoxList numbers = numbersInScope(QStringLiteral("材料预算表"));
    const BoxList names = query(QStringLiteral("select distinct 预算名称 from 材料预算表 where "), {}, kSite);
    c.layout.loadLists[QStringLiteral("Cmb(0)")] = numbers;
    c.layout.loadLists[QStringLiteral("Cmb(1)")] = names;
    c.layout.focusLists[QStringLiteral("Cmb(0)")] = numbers;
    c.layout.focusLists[QStringLiteral("Cmb(1)")] = names;
    c.filter.conditions = conditions({.party = "预算名称", .maker = "预算人", .stage = true});
    c.filter.ownColumn = QStringLiteral("预算人");
    c.cells = numberedCells(columnList(QStringLiteral("编号,工地名称,预算名称,日期,预算人,备注,进度标志")));
    return c;
}

QueryCode supplyContracts()
{
    const QStringList head = columnList(QStringLiteral(
        "编号,日期,工地名称,甲方,甲方地址,甲方邮编,甲方电话,甲方法人,甲方法人职务,乙方,乙方地址,乙方邮编,乙方电话,"
        "乙方法人,乙方法人职务,付款限额,合同金额,备注,制单人,审核状态,审核意见,审核日期,审核人,结算标志,审核状态2,"
        "审核意见2,审核日期2,审核人2,状态,级别,价格修改标志,审核状态3,审核意见3,审核日期3,审核人3,审核状态4,审核意见4,"
        "审核日期4,审核人4,审核状态5,审核意见5,审核日期5,审核人5,审核状态6,审核意见6,审核日期6,审核人6,超采标志,"
        "进度付款标志,合同类型"));
    QueryCode c = base(21, QStringLiteral("供销合同查询"),
                       QStringLiteral("select ") + head.join(QLatin1Char(',')) + QStringLiteral("  from 供销合同表 "),
                       QStringLiteral("供销合同"));
    c.layout.labels = {{QStringLiteral("Lab(0)"), QStringLiteral("合同编号")},
                       {QStringLiteral("Lab(1)"), QStringLiteral("供应商名称")},
                       {QStringLiteral("Lab(4)"), QStringLiteral("制单人")},
                       {QStringLiteral("Lab(2)"), QStringLiteral("结算状态")},
                       {QStringLiteral("Lab(3)"), QStringLiteral("审核状态")}};
    c.layout.disabled = {QStringLiteral("Cmb(2)"), QStringLiteral("Cmb(3)")};
    c.layout.loadLists[QStringLiteral("Cmb(4)")] = items({QStringLiteral("通过"), QStringLiteral("未通过")});
    c.layout.loadLists[QStringLiteral("Cmb(3)")] = items({QStringLiteral("已结算"), QStringLiteral("未结算")});
    c.layout.focusLists[QStringLiteral("Cmb(0)")] = query(QStringLiteral("select distinct 编号 from 供销合同表 "));
    c.layout.focusLists[QStringLiteral("Cmb(1)")] = query(QStringLiteral("select 供应商名称 from 原材料供应商 "));
    c.filter.conditions = conditions({.party = "乙方", .handler = "审核状态"});
    // The list shows levels 3 to 6 as state, auditor, date, opinion without
    // the level-6 opinion; 状态 and 级别 show as numbers.
    c.cells = numberedCells(head.mid(0, 28));
    c.cells << Cell{CellKind::LeadingNumber, QStringLiteral("状态")} << Cell{CellKind::LeadingNumber, QStringLiteral("级别")}
            << Cell{CellKind::Field, QStringLiteral("价格修改标志")};
    c.cells += fieldCells(auditColumns(3, 5));
    c.cells += fieldCells({QStringLiteral("审核状态6"), QStringLiteral("审核人6"), QStringLiteral("审核日期6"),
                           QStringLiteral("超采标志"), QStringLiteral("进度付款标志"), QStringLiteral("合同类型")});
    return c;
}

QList<QueryCode> build()
{
    QList<QueryCode> codes{deliveries(
        2,
        QStringLiteral("select distinct(编号), 姓名,日期,备注,付款标志,工地名称,采购人,制单人,计划编号,付款方式,银行,"
                       "银行帐号 ,合同编号,结算标志,原始单号,进度标志,冲销标志,冲销金额,现付标志 from 材料入库表"),
        QStringLiteral("材料入库表"), QStringLiteral("建材入库登记"),
        QStringLiteral("编号,姓名,日期,付款标志,工地名称,采购人,制单人,备注,计划编号,付款方式,银行,银行帐号,合同编号,"
                       "结算标志,原始单号,进度标志,冲销标志,冲销金额,现付标志"))};
    codes << planCodes() << stocktakes();
    codes << deliveries(
        14,
        QStringLiteral("select distinct(编号), 姓名,日期,备注,付款标志,工地名称,采购人,制单人,计划编号,付款方式,银行,"
                       "银行帐号,施工单位,领料人,进度标志,合同编号,结算标志,原始单号,冲销标志,冲销金额,现付标志 "
                       "from 大材直进直出表"),
        QStringLiteral("大材直进直出表"), QStringLiteral("大材直进直出管理"),
        QStringLiteral("编号,姓名,日期,付款标志,工地名称,采购人,制单人,备注,计划编号,付款方式,银行,银行帐号,施工单位,"
                       "领料人,进度标志,合同编号,结算标志,原始单号,冲销标志,冲销金额,现付标志"));
    codes << issues(16,
                    QStringLiteral("select distinct(编号), 工地名称,承包商名称,日期,提货人姓名,制单人,备注,进度标志 "
                                   "from 材料出库表"),
                    QStringLiteral("材料出库表"), QStringLiteral("大材出库登记"));
    codes << rentedMaterials() << rentedMachinery() << budgets() << supplyContracts();
    codes << issues(23,
                    QStringLiteral("select distinct(编号), 工地名称,承包商名称,日期,提货人姓名,制单人,备注,进度标志 "
                                   "from 材料退库表"),
                    QStringLiteral("材料退库表"), QStringLiteral("材料退库登记"));
    return codes;
}

} // namespace

const QList<QueryCode>& docQueryCodes()
{
    static const QList<QueryCode> codes = build();
    return codes;
}

const QueryCode* docQueryCode(int code)
{
    for (const QueryCode& c : docQueryCodes())
        if (c.code == code)
            return &c;
    return nullptr;
}

} // namespace yq::docquery
