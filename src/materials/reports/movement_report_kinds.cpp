#include "materials/reports/movement_report_kinds.h"

#include "db/db.h"
#include "db/dialect.h"
#include "session/session.h"

namespace yq::reports {

namespace {

QStringList names(const char* list)
{
    return QString::fromUtf8(list).split(QLatin1Char(','));
}

// Money is summed in whole fen; the price is the group's amount over its
// quantity, empty where the quantity sums to 0 instead of failing the report.
QString amountSum()
{
    return QStringLiteral("sum(") + dialect::centsOf(QStringLiteral("金额")) + QStringLiteral(") / 100.0");
}

const QString kNonZero = QStringLiteral("round(cast(sum(总量) as numeric), 6) <> 0");

QString priceExpr()
{
    return QStringLiteral("case when %1 then (%2) / sum(总量) end").arg(kNonZero, amountSum());
}

// Group columns: keys stand for themselves, the figures are summed.
QList<GroupColumn> grouped(const char* list)
{
    QList<GroupColumn> out;
    for (const QString& name : names(list)) {
        if (name == QStringLiteral("单价"))
            out << GroupColumn{name, priceExpr()};
        else if (name == QStringLiteral("金额"))
            out << GroupColumn{name, amountSum()};
        else if (name == QStringLiteral("总量"))
            out << GroupColumn{name, QStringLiteral("sum(总量)")};
        else if (name == QStringLiteral("数量"))
            out << GroupColumn{name, QStringLiteral("sum(数量)")};
        else if (name == QStringLiteral("数量=总量")) // the issue and return totals name Σ总量 数量
            out << GroupColumn{QStringLiteral("数量"), QStringLiteral("sum(总量)")};
        else
            out << GroupColumn{name, {}};
    }
    return out;
}

PanelBox box(BoxRole role, const char* object, const char* label, const char* column)
{
    return {role, QString::fromUtf8(object), QString::fromUtf8(label), QString::fromUtf8(column)};
}

QList<PanelBox> directBoxes(bool summary)
{
    return {box(BoxRole::Supplier, "Combo2", summary ? "供应商姓名" : "供应商名称", "姓名"),
            box(BoxRole::Unit, "Cmb(0)", "领料部门", "施工单位"),
            box(BoxRole::Handler, "Cmb(1)", "领料人", "领料人"),
            box(BoxRole::Buyer, "Cmb(2)", "采购经办人", "采购人"),
            box(BoxRole::Category, "Cmblb1", "一级类别", "类别"),
            box(BoxRole::Category2, "CmbLb", "二级类别", "类别2"),
            box(BoxRole::Name, "Combo1", "品名", "品名"),
            box(BoxRole::Stage, "Cmb(3)", "分部工程或进度", "进度标志")};
}

QList<PanelBox> receiptBoxes()
{
    return {box(BoxRole::Supplier, "Combo2", "供应商名称", "姓名"),
            box(BoxRole::Category, "Cmblb1", "一级类别", "类别"),
            box(BoxRole::Category2, "CmbLb", "二级类别", "类别2"),
            box(BoxRole::Name, "Combo1", "品名", "品名"),
            box(BoxRole::Buyer, "Cmb(0)", "采购经办人", "采购人"),
            box(BoxRole::Stage, "Cmb(3)", "分部工程或进度", "进度标志")};
}

QList<PanelBox> stockBoxes(const char* stageLabel, bool stageFirst)
{
    QList<PanelBox> boxes = {box(BoxRole::Unit, "Combo1(3)", "领料部门", "承包商名称"),
                             box(BoxRole::Handler, "Combo1(4)", "经办人", "提货人姓名"),
                             box(BoxRole::Category, "Cmblb1", "一级类别", "类别"),
                             box(BoxRole::Category2, "CmbLb", "二级类别", "类别2"),
                             box(BoxRole::Name, "Combo1(0)", "品名", "品名"),
                             box(BoxRole::Spec, "Combo1(1)", "规格", "规格")};
    if (stageLabel) {
        const PanelBox stage = box(BoxRole::Stage, "Combo1(5)", stageLabel, "进度标志");
        if (stageFirst)
            boxes.prepend(stage);
        else
            boxes.append(stage);
    }
    return boxes;
}

QList<MovementReportKind> makeKinds()
{
    const QString noFind = QStringLiteral("对不起，没有您要查找的记录！");
    QList<MovementReportKind> kinds;

    MovementReportKind k;
    k.window = QStringLiteral("大材直进直出明细报表");
    k.caption = QStringLiteral("材料直进直出明细报表");
    k.table = QStringLiteral("大材直进直出表");
    k.lines = names("编号,姓名,日期,类别,类别2,品名,规格,数量,总量,单价,金额,单位,原始单号,进度标志,工地名称");
    k.linesOrder = QStringLiteral("日期");
    k.modes = {{QStringLiteral("按时间排序"), QStringLiteral("Dczjzcmxbz.rpt"), {}, {}, {}},
               {QStringLiteral("按供应商和品名分组"), QStringLiteral("Dczjzcmx.rpt"), {}, {}, {}}};
    k.boxes = directBoxes(false);
    k.noRows = kNoReportRows;
    k.projectMode = 39;
    k.supplierMode = 5;
    k.siteBatchMode = 44;
    kinds << k;

    k.window = QStringLiteral("大材直进直出统计报表");
    k.caption = QStringLiteral("材料直进直出统计报表");
    k.lines = names("姓名,类别,品名,规格,数量,总量,单价,金额,单位,进度标志,工地名称");
    k.linesOrder.clear();
    k.modes = {{QStringLiteral("按供应商分组统计"), QStringLiteral("DczjzcTj.rpt"), names("姓名,品名,规格,单位,进度标志,工地名称"),
                grouped("姓名,品名,规格,单位,数量,总量,单价,金额,进度标志,工地名称"), QStringLiteral("姓名")},
               {QStringLiteral("合计所有供应商"), QStringLiteral("DczjzcTjbz.rpt"), names("类别,品名,规格,单位,进度标志,工地名称"),
                grouped("类别,品名,规格,单位,数量,总量,单价,金额,进度标志,工地名称"), {}}};
    k.boxes = directBoxes(true);
    k.supplierMode = 6;
    k.siteBatchMode = 45;
    k.summary = true;
    kinds << k;

    MovementReportKind r;
    r.window = QStringLiteral("建材入库明细报表");
    r.caption = QStringLiteral("材料入库明细报表");
    r.table = QStringLiteral("材料入库表");
    r.lines = names("编号,姓名,日期,品名,规格,数量,总量,单价,金额,单位,工地名称,采购人,类别,类别2,进度标志");
    r.linesOrder = QStringLiteral("日期");
    r.modes = {{QStringLiteral("按时间排序"), QStringLiteral("jcmxbz.rpt"), {}, {}, {}},
               {QStringLiteral("按供应商和品名分组"), QStringLiteral("jcmx.rpt"), {}, {}, {}}};
    r.boxes = receiptBoxes();
    r.projectMode = 37;
    r.supplierMode = 7;
    r.siteBatchMode = 57;
    kinds << r;

    r.window = QStringLiteral("建材入库统计报表");
    r.caption = QStringLiteral("材料入库统计报表");
    r.lines = names("姓名,类别,品名,规格,数量,总量,单价,金额,单位,工地名称");
    r.linesOrder.clear();
    r.modes = {{QStringLiteral("按供应商分组统计"), QStringLiteral("Jctj.rpt"), names("工地名称,姓名,品名,规格,单位"),
                grouped("工地名称,姓名,品名,规格,单位,数量,总量,单价,金额"), {}},
               {QStringLiteral("合计所有供应商"), QStringLiteral("Jctjbz.rpt"), names("类别,品名,规格,单位"),
                grouped("类别,品名,规格,单位,数量,总量,单价,金额"), {}}};
    r.noRows = kNoReportRows;
    r.projectMode = 38;
    r.supplierMode = 8;
    r.siteBatchMode = 58;
    r.summary = true;
    kinds << r;

    MovementReportKind s;
    s.panel = Panel::Stock;
    s.noRows = noFind;
    s.window = QStringLiteral("建材出库明细报表");
    s.caption = QStringLiteral("材料出库明细报表");
    s.table = QStringLiteral("材料出库表");
    s.lines = names("编号,日期,工地名称,承包商名称,品名,规格,总量,单价,金额,提货人姓名,备注,单位");
    s.linesOrder = QStringLiteral("日期");
    s.modes = {{{}, QStringLiteral("dcckmx.rpt"), {}, {}, {}}};
    s.boxes = stockBoxes("分部工程或进度", false);
    s.formula = QStringLiteral("TjRq");
    s.projectMode = 40;
    s.handlerMessage = QStringLiteral("请选择工地名称和领料部门");
    kinds << s;

    s.window = QStringLiteral("建材出库统计报表");
    s.caption = QStringLiteral("材料出库统计报表");
    s.lines.clear();
    s.linesOrder.clear();
    s.modes = {{{}, QStringLiteral("dccktj.rpt"), names("工地名称,承包商名称,品名,规格,类别,类别2,单位"),
                grouped("工地名称,承包商名称,品名,规格,类别,类别2,单价,金额,数量=总量,单位"), {}}};
    s.boxes = stockBoxes("分部工程 或进度标志", true);
    s.formula = QStringLiteral("Tjrq");
    s.summary = true;
    kinds << s;

    s.window = QStringLiteral("建材退库明细报表");
    s.caption = QStringLiteral("材料退库报表明细");
    s.table = QStringLiteral("材料退库表");
    s.inForce = false;
    s.lines = names("编号,日期,工地名称,承包商名称,品名,规格,总量,提货人姓名,备注,单位");
    s.modes = {{{}, QStringLiteral("dctkmx.rpt"), {}, {}, {}}};
    s.boxes = stockBoxes(nullptr, false);
    s.formula = QStringLiteral("TjRq");
    s.projectMode = 39;
    s.handlerMessage = QStringLiteral("请选择工地名称和退库部门");
    s.summary = false;
    kinds << s;

    s.window = QStringLiteral("建材退库统计报表");
    s.caption = QStringLiteral("材料退库统计报表");
    s.lines.clear();
    s.modes = {{{}, QStringLiteral("dctktj.rpt"), names("工地名称,承包商名称,品名,规格,单位"),
                grouped("工地名称,承包商名称,品名,规格,数量=总量,单位"), {}}};
    s.formula = QStringLiteral("Tjrq");
    s.handlerMessage = QStringLiteral("请选择工地名称和退库部门！");
    s.summary = true;
    kinds << s;
    return kinds;
}

} // namespace

MovementFilter::Columns MovementReportKind::filterColumns() const
{
    MovementFilter::Columns c;
    if (!inForce)
        c.status.clear();
    if (panel == Panel::Stock) {
        c.payFlag.clear();
        c.payOnSpot.clear();
        c.returnFlag.clear();
    }
    return c;
}

const QList<MovementReportKind>& movementReportKinds()
{
    static const QList<MovementReportKind> kinds = makeKinds();
    return kinds;
}

const MovementReportKind& movementReportKind(const QString& window)
{
    const auto& kinds = movementReportKinds();
    for (const MovementReportKind& k : kinds)
        if (k.window == window)
            return k;
    Q_ASSERT_X(false, "movementReportKind", "unknown report window");
    return kinds.first();
}

QString movementReportTable(const Session& session, const MovementReportKind& kind, int mode)
{
    return kind.twoStep() && kind.grouped(mode) ? session.printTable() + QStringLiteral("01") : session.printTable();
}

int buildMovementReport(Db& db, const Session& session, const MovementReportKind& kind, const SqlClause& where,
                        int mode)
{
    db.keepAlive();
    int lines = 0;
    if (!kind.lines.isEmpty()) {
        lines = fillMovementWorkTable(db, session, kind.table, kind.lines, where,
                                      kind.grouped(mode) ? QString() : kind.linesOrder);
        if (lines < 0 || !kind.grouped(mode))
            return lines;
    }
    const ReportMode& m = kind.modes.value(mode);
    const QString target = movementReportTable(session, kind, mode);
    QStringList columns;
    QStringList exprs;
    for (const GroupColumn& c : m.columns) {
        columns << c.name;
        exprs << (c.expr.isEmpty() ? c.name : c.expr);
    }
    db.execSql(dialect::dropTempTableIfExists(db.backend(), target));
    if (!db.execSql(dialect::createTempTableAs(
            target, QStringLiteral("select %1 from %2 where 1=2").arg(columns.join(QLatin1Char(',')), kind.table))))
        return -1;
    const bool twoStep = kind.twoStep();
    QString sql = QStringLiteral("insert into %1 (%2) select %3 from %4")
                      .arg(target, columns.join(QLatin1Char(',')), exprs.join(QStringLiteral(", ")),
                           twoStep ? session.printTable() : kind.table);
    if (!twoStep && !where.sql.isEmpty())
        sql += QStringLiteral(" where ") + where.sql;
    sql += QStringLiteral(" group by ") + m.keys.join(QLatin1Char(','));
    if (twoStep)
        sql += QStringLiteral(" having ") + kNonZero;
    if (!m.orderBy.isEmpty())
        sql += QStringLiteral(" order by ") + m.orderBy;
    const int groups = db.exec(sql, twoStep ? Args{} : where.args);
    if (groups < 0)
        return -1;
    return twoStep ? lines : groups;
}

} // namespace yq::reports
