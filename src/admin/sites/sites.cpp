#include "admin/sites/sites.h"

#include "admin/sites/site_numbers.h"
#include "db/db.h"
#include "db/dialect.h"
#include "db/transaction.h"
#include "session/app_context.h"

namespace yq::sites {

namespace {

const QString kDateFormatMessage = QStringLiteral("日期格式输入不正确，正确格式\r\n应为( ####-##-##)。");

QString dateText(const QString& typed)
{
    return readDate(typed).toString(QStringLiteral("yyyy-MM-dd"));
}

// The 28 columns after 工地编号, in the order the values follow.
const QString kSiteColumns = QStringLiteral(
    "工地名称,楼层,结构,建筑面积,项目地址,开始日期,竣工日期,预算金额,材料入库流程,工程项目编号,计划审核流程,"
    "材料费预算,人工费预算,机械费预算,其它费预算,单位,材料控制流程,省份,城市,区县,"
    "材料费预警开关,材料费预警比例,人工费预警开关,人工费预警比例,"
    "机械费预警开关,机械费预警比例,其它费预警开关,其它费预警比例");

Args siteValues(Db& db, const SiteForm& f, bool adding)
{
    Args v{cleanTypedName(f.name),
           leadingInt(f.floors),
           f.structure.trimmed(),
           typedFigure(f.quantity),
           adding ? f.address.trimmed() : f.address,
           dateText(f.startDate),
           dateText(f.endDate),
           typedFigure(f.budget),
           f.receiptFlow.trimmed(),
           projectNumberOf(db, f.projectName),
           f.planAudit.trimmed()};
    for (const QString& b : f.headBudgets)
        v << typedFigure(b);
    v << f.unit.trimmed() << f.controlIndex << f.province.trimmed() << f.city.trimmed() << f.district.trimmed();
    for (int i = 0; i < 4; ++i)
        v << (f.warnOn[i] ? 1 : 0) << typedFigure(f.warnRatios[i]);
    return v;
}

} // namespace

std::optional<FieldProblem> checkSite(const SiteForm& f)
{
    if (cleanTypedName(f.name).isEmpty())
        return FieldProblem{QStringLiteral("工地名称不能为空！"), QStringLiteral("Text1(1)")};
    if (f.startDate.trimmed().isEmpty())
        return FieldProblem{QStringLiteral("开始日期不能为空！"), QStringLiteral("TxtRq(0)")};
    if (f.endDate.trimmed().isEmpty())
        return FieldProblem{QStringLiteral("计划竣工日期不能为空！"), QStringLiteral("TxtRq(1)")};
    if (!readDate(f.startDate).isValid())
        return FieldProblem{kDateFormatMessage, QStringLiteral("TxtRq(0)"), true};
    if (!readDate(f.endDate).isValid())
        return FieldProblem{kDateFormatMessage, QStringLiteral("TxtRq(1)"), true};
    const QString flow = f.receiptFlow.trimmed();
    if (flow.isEmpty())
        return FieldProblem{QStringLiteral("请选择材料入库流程！"), QStringLiteral("CmbRkLc")};
    if (f.projectName.trimmed().isEmpty())
        return FieldProblem{QStringLiteral("请选择该工地所属的上层项目名称！"), {}};
    if (flow == kPlanFlow && (f.controlIndex == 3 || f.controlIndex == 4))
        return FieldProblem{QStringLiteral("根据采购计划入库，材料控制流程只能选择：【不控制】或【预算控制计划超量仅提示】或"
                                           "【预算控制计划不允许超量】"),
                            {}};
    if (flow == kFreeFlow && (f.controlIndex == 1 || f.controlIndex == 2))
        return FieldProblem{QStringLiteral("不根据采购计划入库，材料控制流程只能选择：【不控制】或【预算控制入库超量仅提示】"
                                           "或【预算控制入库不允许超量】"),
                            {}};
    for (int i = 0; i < 4; ++i) {
        if (f.warnOn[i] && (f.warnRatios[i].trimmed().isEmpty() || typedFigure(f.warnRatios[i]) == 0))
            return FieldProblem{QStringLiteral("请设置预警开关打开的预算项所对应的预警比例！"),
                                QStringLiteral("TxtYj(%1)").arg(i)};
    }
    return std::nullopt;
}

int FreeSiteNo(Db& db)
{
    const Rows r = db.rows(QStringLiteral("select min(工地编号)+1 from 工地名称"
                                          " where (工地编号+1) not in (select 工地编号 from 工地名称)"));
    if (!r.ok || r.empty())
        return 0;
    const QVariant v = r[0].value(0);
    if (isNothing(v))
        return 1;
    const qlonglong n = v.toLongLong();
    return n > 32767 || n < -32768 ? 0 : static_cast<int>(n);
}

int nextSiteNo(Db& db)
{
    const int free = FreeSiteNo(db);
    if (free != 0)
        return free;
    return db.firstValue(QStringLiteral("select max(工地编号) from 工地名称")).toInt() + 1;
}

SiteSave saveSite(Db& db, int editState, const SiteForm& form)
{
    SiteSave out;
    out.number = leadingInt(form.number);
    if (editState == StateLoaded) {
        const int n = db.exec(QStringLiteral("update 工地名称 set ") +
                                  QString(kSiteColumns).replace(QLatin1Char(','), QStringLiteral("=?,")) +
                                  QStringLiteral("=? where 工地编号=?"),
                              siteValues(db, form, false) << out.number);
        out.outcome = n > 0 ? SiteSave::Saved : n == 0 ? SiteSave::NothingToSave : SiteSave::Failed;
        return out;
    }
    if (editState != StateNew) {
        out.outcome = SiteSave::NothingToSave;
        return out;
    }
    // Two copies adding the same name, or numbering alike, are kept apart here.
    Transaction tx(db);
    if (!tx.ok() || !dialect::lockForTransaction(db, QStringLiteral("工地名称")))
        return out;
    if (db.exists(QStringLiteral("select 1 from 工地名称 where 工地名称=?"), {cleanTypedName(form.name)})) {
        out.outcome = SiteSave::NameTaken;
        return out;
    }
    if (out.number <= 0 || db.exists(QStringLiteral("select 1 from 工地名称 where 工地编号=?"), {out.number}))
        out.number = nextSiteNo(db);
    const QString marks = QStringLiteral("?,").repeated(29).chopped(1);
    if (db.exec(QStringLiteral("insert into 工地名称 (工地编号,%1) values (%2)").arg(kSiteColumns, marks),
                Args{out.number} << siteValues(db, form, true)) != 1)
        return out;
    if (tx.commit())
        out.outcome = SiteSave::Saved;
    return out;
}

bool handOverSite(AppContext& ctx, const QString& siteName)
{
    Db& db = ctx.db();
    const Session& s = ctx.session();
    {
        Transaction tx(db);
        if (!tx.ok())
            return false;
        const QString list = db.firstValue(QStringLiteral("select GdList from 用户表 where PersonID=?"), {s.curUserId})
                                 .toString();
        if (db.exec(QStringLiteral("update 用户表 set GdList=? where PersonID=?"),
                    {list + siteName + QLatin1Char(','), s.curUserId}) < 0)
            return false;
        if (db.exec(QStringLiteral("insert into 用户权限分拆表 (UserID,UserName,QxType,QxName,WJBz) values (?,?,1,?,1)"),
                    {s.curUserId, s.curUserName, siteName}) != 1)
            return false;
        if (!tx.commit())
            return false;
    }
    ctx.addManagedSite(siteName);
    return true;
}

std::optional<QSqlRecord> siteRow(Db& db, int number)
{
    const Rows r = db.rows(QStringLiteral("select * from 工地名称 where 工地编号=?"), {number});
    if (r.empty())
        return std::nullopt;
    return r[0];
}

QString projectName(Db& db, const QString& projectNumber)
{
    return db.firstValue(QStringLiteral("select 工程项目名称 from 工程项目表 where 工程项目编号=?"), {projectNumber})
        .toString();
}

QString projectNumberOf(Db& db, const QString& name)
{
    return db.firstValue(QStringLiteral("select 工程项目编号 from 工程项目表 where 工程项目名称=?"), {name.trimmed()})
        .toString()
        .trimmed();
}

} // namespace yq::sites
