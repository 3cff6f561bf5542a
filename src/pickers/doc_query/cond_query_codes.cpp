#include "pickers/doc_query/cond_query_codes.h"

#include "pickers/doc_query/cell_lists.h"

namespace yq::docquery {

namespace {

BoxList query(const QString& sql, const QStringList& argBoxes = {})
{
    return BoxList{{}, {ListQuery{sql, argBoxes, {}, false}}, {}};
}

Condition eq(const char* box, const char* column)
{
    return Condition{QString::fromUtf8(box), QString::fromUtf8(column), Cmp::Equal};
}

const QString kEmployees = QStringLiteral("select 姓名 from 员工表 ");
const QString kTrades = QStringLiteral("select 名称 from 工种 ");
const QString kStaffNames = QStringLiteral("select distinct 姓名 from 员工表");

// A register on the general panel: number, the two combos, the site, the dates.
QueryCode general(int code, const QString& caption, const QString& head, const char* number, const char* first,
                  const char* second, const char* date, const char* own, const QString& opener)
{
    QueryCode c;
    c.code = code;
    c.layout.caption = caption;
    c.layout.panel = QStringLiteral("PictQt");
    c.filter.head = head;
    c.filter.conditions = {eq("Txt(0)", number), eq("Cmb(0)", first), eq("Cmb(1)", second),
                           Condition{QStringLiteral("Cmb(9)"), QStringLiteral("工地名称"), Cmp::SiteOrScope},
                           Condition{QStringLiteral("Txt(1)"), QString::fromUtf8(date), Cmp::DateFrom},
                           Condition{QStringLiteral("Txt(2)"), QString::fromUtf8(date), Cmp::DateTo}};
    c.filter.ownColumn = own ? QString::fromUtf8(own) : QString();
    c.filter.tail = QStringLiteral(" order by ") + QString::fromUtf8(date) + QStringLiteral(",") + QString::fromUtf8(number);
    c.opener = OpenerTarget{opener, QStringLiteral("MSH"), false, QStringLiteral("Picture2"), false,
                            QStringLiteral("Toolbar2"), {}};
    return c;
}

// The wage registers fill their combos with the employees and the trades.
void staffAndTrades(QueryCode& c)
{
    c.layout.loadLists[QStringLiteral("Cmb(0)")] = query(kEmployees);
    c.layout.loadLists[QStringLiteral("Cmb(1)")] = query(kTrades);
}

QueryCode wageRecords()
{
    QueryCode c = general(1, QStringLiteral("工资表查询"),
                          QStringLiteral("select 工资编号,日期,姓名,类别,付款方式,支取金额,备注,大写,银行,银行帐号,票据号码,"
                                         "工地名称,应付年份,应付月份,借款归还,基本工资,奖金,扣款,天数,经办人,") +
                              auditColumns(1, 2).join(QLatin1Char(',')) + QStringLiteral(",状态,级别 ,") +
                              auditColumns(3, 4).join(QLatin1Char(',')) + QStringLiteral(" from 工资表"),
                          "工资编号", "姓名", "类别", "日期", "经办人", QStringLiteral("工资表登记"));
    staffAndTrades(c);
    c.cells = numberedCells(columnList(QStringLiteral("工资编号,日期,姓名,类别,付款方式,支取金额,备注,大写,银行,银行帐号,"
                                                      "票据号码,工地名称,应付年份,应付月份,借款归还,基本工资,奖金,扣款,"
                                                      "天数,经办人")) +
                            auditColumns(1, 2) + QStringList{QStringLiteral("状态"), QStringLiteral("级别")} +
                            auditColumns(3, 4));
    return c;
}

QueryCode income()
{
    QueryCode c = general(3, QStringLiteral("收款查询"),
                          QStringLiteral("select 编号,日期,金额,备注,工地名称,项目,收款方式,银行,银行帐号,经办人,制单人,") +
                              auditColumns(1, 2).join(QLatin1Char(',')) + QStringLiteral(",状态,级别,") +
                              auditColumns(3, 6).join(QLatin1Char(',')) + QStringLiteral("  from 入帐表"),
                          "编号", "项目", "经办人", "日期", "制单人", QStringLiteral("入帐登记"));
    c.layout.labels = {{QStringLiteral("Label1(3)"), QStringLiteral("收款类别")},
                       {QStringLiteral("Label1(1)"), QStringLiteral("经办人")}};
    c.layout.loadLists[QStringLiteral("Cmb(0)")] = query(QStringLiteral("select 名称 from 综合项目表 where 类别='入帐'"));
    c.layout.loadLists[QStringLiteral("Cmb(1)")] = query(kStaffNames);
    c.opener.panel = QStringLiteral("Pic1(1)");
    c.cells = numberedCells(
        columnList(QStringLiteral("编号,日期,金额,备注,工地名称,项目,收款方式,银行,银行帐号,经办人,制单人")) +
        auditColumns(1, 2) + QStringList{QStringLiteral("状态"), QStringLiteral("级别")} + auditColumns(3, 6));
    return c;
}

QueryCode expenses()
{
    QueryCode c = general(4, QStringLiteral("其他支出查询"),
                          QStringLiteral("select 编号,日期,费用,事由,工地名称,项目,付款方式,银行,银行帐号,经办人,制单人,") +
                              auditColumns(1, 2).join(QLatin1Char(',')) + QStringLiteral(",状态,级别 ,") +
                              auditColumns(3, 4).join(QLatin1Char(',')) + QStringLiteral(",冲销标志,冲销金额,") +
                              auditColumns(5, 6).join(QLatin1Char(',')) + QStringLiteral(" from 其它支出表"),
                          "编号", "项目", "经办人", "日期", "制单人", QStringLiteral("其它支出登记"));
    c.layout.labels = {{QStringLiteral("Label1(3)"), QStringLiteral("支出科目")},
                       {QStringLiteral("Label1(1)"), QStringLiteral("经办人")}};
    c.layout.loadLists[QStringLiteral("Cmb(0)")] =
        query(QStringLiteral("select 名称 from 综合项目表 where 类别='其它支出'"));
    c.layout.loadLists[QStringLiteral("Cmb(1)")] = query(kStaffNames);
    c.cells = numberedCells(
        columnList(QStringLiteral("编号,日期,费用,事由,工地名称,项目,付款方式,银行,银行帐号,经办人,制单人")) +
        auditColumns(1, 2) + QStringList{QStringLiteral("状态"), QStringLiteral("级别")} + auditColumns(3, 4) +
        QStringList{QStringLiteral("冲销标志"), QStringLiteral("冲销金额")} + auditColumns(5, 6));
    return c;
}

QueryCode transport()
{
    QueryCode c = general(5, QStringLiteral("运力查询"), QStringLiteral("select * from 运力明细表"), "编号", "姓名",
                          "运力工具", "日期", nullptr, QStringLiteral("运输登记"));
    c.layout.labels = {{QStringLiteral("Label1(1)"), QStringLiteral("运力工具：")},
                       {QStringLiteral("Label1(3)"), QStringLiteral("运输商：")}};
    c.layout.loadLists[QStringLiteral("Cmb(0)")] =
        query(QStringLiteral("select 供应商名称 from 原材料供应商 where 类别 like '___1' "));
    c.layout.loadLists[QStringLiteral("Cmb(1)")] = query(QStringLiteral("select distinct 运输工具 from 运输工具表 "));
    c.cells = numberedCells(columnList(QStringLiteral("编号,日期,姓名,始发地,目的地,数量,运力工具,备注,工地名称,单价,金额")));
    c.cells << Cell{CellKind::PaymentText, QStringLiteral("付款标志")};
    c.cells += fieldCells(columnList(QStringLiteral("单位,付款方式,银行,银行帐号,经办人,制单人,状态,级别")) +
                          auditColumns(1, 6));
    return c;
}

// A master-data window that loads the first record found into its boxes.
QueryCode record(int code, const QString& caption, const QString& panel, const QString& table, const QString& opener)
{
    QueryCode c;
    c.code = code;
    c.layout.caption = caption;
    c.layout.panel = panel;
    c.filter.head = QStringLiteral("select * from ") + table + QStringLiteral(" ");
    // The first record is the one with the lowest number.
    c.filter.tail = QStringLiteral(" order by 编号");
    c.opener.window = opener;
    return c;
}

QueryCode parties()
{
    QueryCode c = record(6, QStringLiteral("分包商查询"), QStringLiteral("PicFbs"), QStringLiteral("分包商"),
                         QStringLiteral("工程合同主体登记"));
    c.layout.loadLists[QStringLiteral("Cmb(3)")] = query(QStringLiteral("select 分包商名称 from 分包商 "));
    c.layout.loadLists[QStringLiteral("Cmb(2)")] = query(QStringLiteral("select 法人代表 from 分包商 "));
    c.filter.conditions = {eq("Txt(5)", "编号"), eq("Cmb(3)", "分包商名称"), eq("Cmb(2)", "法人代表")};
    const QStringList fields = columnList(QStringLiteral("编号,分包商名称,法人代表,法人职务,邮政编号,电话,地址,银行,帐号,"
                                                         "备注,公司注册号,税务登记号,公司网址,电子邮件,QQ,微信"));
    for (int i = 0; i < fields.size(); ++i)
        c.record << RecordControl{QStringLiteral("Txt1(%1)").arg(i), fields[i], false};
    c.record << RecordControl{QStringLiteral("Cmb(0)"), QStringLiteral("票据类型"), false}
             << RecordControl{QStringLiteral("Cmb(1)"), QStringLiteral("税率"), false}
             << RecordControl{QStringLiteral("opt"), QStringLiteral("公司下属标志"), true}
             << RecordControl{QStringLiteral("opt1"), QStringLiteral("移动端显示标志"), true};
    return c;
}

QueryCode claimItems()
{
    QueryCode c = record(7, QStringLiteral("合同索赔项目登记查询"), QStringLiteral("PictSpXm"), QStringLiteral("项目表"),
                         QStringLiteral("工程合同索赔项目登记"));
    c.layout.loadLists[QStringLiteral("Cmb(4)")] = query(QStringLiteral("select 项目名称 from 项目表 "));
    c.filter.conditions = {eq("Txt(3)", "编号"), eq("Cmb(4)", "项目名称")};
    c.record = {RecordControl{QStringLiteral("Txt2(0)"), QStringLiteral("编号"), false},
                RecordControl{QStringLiteral("Txt2(1)"), QStringLiteral("项目名称"), false},
                RecordControl{QStringLiteral("Cmb3"), QStringLiteral("计量单位"), false},
                RecordControl{QStringLiteral("Txt2(2)"), QStringLiteral("成本单价"), false}};
    return c;
}

QueryCode stockItems()
{
    QueryCode c;
    c.code = 8;
    c.layout.caption = QStringLiteral("库存信息查询");
    c.layout.panel = QStringLiteral("PicKf");
    c.layout.focusLists[QStringLiteral("Cmb(6)")] =
        BoxList{{}, {ListQuery{QStringLiteral("select 品名 from 材料品名表 where 类别=?"), {QStringLiteral("Cmb(5)")}, {}, false}},
                {ListNeed{QStringLiteral("Cmb(5)"), QStringLiteral("请选择类别！"), true}}};
    c.layout.focusLists[QStringLiteral("Cmb(7)")] =
        BoxList{{},
                {ListQuery{QStringLiteral("select 规格 from 材料规格表 where 类别=? and 品名=?"),
                           {QStringLiteral("Cmb(5)"), QStringLiteral("Cmb(6)")}, {}, false}},
                {ListNeed{QStringLiteral("Cmb(6)"), QStringLiteral("请选择品名！"), true}}};
    // The warehouse name comes with the row instead of one lookup per row.
    c.filter.head = QStringLiteral("select a.编号 as 编号,a.类别 as 类别,a.类别2 as 类别2,a.品名 as 品名,a.规格 as 规格,"
                                   "a.数量 as 数量,a.单位 as 单位,w.名称 as 所属库房,a.单位平均价格 as 单位平均价格,"
                                   "a.金额 as 金额 from 材料规格表 a left join 库房信息表 w on w.编号=a.库房编号");
    // Cmb(8) holds the warehouse's number by then (looked up by its name).
    c.filter.conditions = {eq("Cmb(5)", "a.类别"), eq("Cmb(6)", "a.品名"), eq("Cmb(7)", "a.规格"),
                           Condition{QStringLiteral("Cmb(8)"), QStringLiteral("a.库房编号"), Cmp::WarehouseInScope}};
    c.filter.tail = QStringLiteral(" order by a.编号");
    c.cells = fieldCells(columnList(QStringLiteral("编号,类别,类别2,品名,规格")));
    c.cells << Cell{CellKind::ZeroWhenNull, QStringLiteral("数量")};
    c.cells += fieldCells(columnList(QStringLiteral("单位,所属库房,单位平均价格,金额")));
    c.opener = OpenerTarget{QStringLiteral("原材料参数设置"), QStringLiteral("MSFSL"), true, {}, false, {}, {}};
    return c;
}

QueryCode wageSettlements()
{
    const QStringList shown = columnList(QStringLiteral("编号,工地名称,部门,姓名,基本工资,欠款金额,出勤天数,应付金额,"
                                                        "已付金额,结算扣款,结算奖励,结算金额,大写,付款方式,银行,银行帐号,"
                                                        "票据号码,备注,结算日期,经办人")) +
                              auditColumns(1, 2) + QStringList{QStringLiteral("状态"), QStringLiteral("级别")} +
                              auditColumns(3, 6);
    QStringList head = shown;
    head.insert(6, QStringLiteral("罚款金额"));
    // Cmb(1) offers the trades under "部门：": it compares the worker's trade.
    QueryCode c = general(9, QStringLiteral("工资表查询"),
                          QStringLiteral("select ") + head.join(QLatin1Char(',')) + QStringLiteral("  from 员工工资结算表"),
                          "编号", "姓名", "部门", "结算日期", "经办人", QStringLiteral("工资结算"));
    staffAndTrades(c);
    c.cells = numberedCells(shown);
    return c;
}

QueryCode crews()
{
    QueryCode c = general(10, QStringLiteral("班组查询"),
                          QStringLiteral("select 编号,姓名,工种,日期,大工人数,小工人数,工地名称,制单人,备注 from 班组考勤表"),
                          "编号", "姓名", "工种", "日期", "制单人", QStringLiteral("FrmBzkq"));
    c.layout.labels = {{QStringLiteral("Label1(3)"), QStringLiteral("分包商名称")},
                       {QStringLiteral("Label1(1)"), QStringLiteral("班组名称")}};
    c.layout.loadLists[QStringLiteral("Cmb(1)")] =
        BoxList{{QStringLiteral("瓦工组"), QStringLiteral("木工组"), QStringLiteral("架子工组"), QStringLiteral("水电班组"),
                 QStringLiteral("劳务工组"), QStringLiteral("油漆工组"), QStringLiteral("防水工组")},
                {},
                {}};
    c.layout.focusLists[QStringLiteral("Cmb(0)")] = query(QStringLiteral("select 分包商名称 from 分包商 "));
    c.cells = numberedCells(columnList(QStringLiteral("编号,姓名,工种,日期,大工人数,小工人数,工地名称,制单人,备注")));
    c.opener.clearOnlyWhenFound = true;
    c.opener.panel.clear();
    c.opener.toolbar.clear();
    return c;
}

QueryCode payrollSheets()
{
    const QStringList cols = columnList(QStringLiteral("工资编号,工地名称,日期,应付年份,应付月份,付款方式,银行,银行帐号,经办人")) +
                             auditColumns(1, 2) + QStringList{QStringLiteral("状态"), QStringLiteral("级别")} +
                             auditColumns(3, 6);
    QueryCode c = general(11, QStringLiteral("工资表查询"),
                          QStringLiteral("select distinct ") + cols.join(QLatin1Char(',')) + QStringLiteral(" from 工资表"),
                          "工资编号", "姓名", "类别", "日期", "经办人", QStringLiteral("FrmGz"));
    staffAndTrades(c);
    c.opener.grid = QStringLiteral("MSF");
    c.cells = numberedCells(cols);
    return c;
}

QList<QueryCode> build()
{
    return {wageRecords(), income(),          expenses(), transport(), parties(), claimItems(),
            stockItems(),  wageSettlements(), crews(),    payrollSheets()};
}

} // namespace

const QList<QueryCode>& condQueryCodes()
{
    static const QList<QueryCode> codes = build();
    return codes;
}

const QueryCode* condQueryCode(int code)
{
    for (const QueryCode& c : condQueryCodes())
        if (c.code == code)
            return &c;
    return nullptr;
}

} // namespace yq::docquery
