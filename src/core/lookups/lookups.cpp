#include "lookups/lookups.h"

#include "seams/prompt.h"
#include "session/session.h"

namespace yq {

namespace {

struct NoByNameSource {
    const char* sql;
    bool trimName;
};

NoByNameSource sourceOf(NoByName kind)
{
    switch (kind) {
    case NoByName::Party:
        return {"select 编号 from 分包商 where 分包商名称 = ?", false};
    case NoByName::ClaimItem:
        return {"select 编号 from 项目表 where 项目名称 = ?", false};
    case NoByName::Warehouse:
        return {"select 编号 from 库房信息表 where 名称 = ?", false};
    case NoByName::Supplier:
        break;
    }
    return {"select 编号 from 原材料供应商 where 供应商名称 = ?", true};
}

// The first row's first column as text: nullopt when the query failed,
// empty text when there is no row or the value is null.
std::optional<QString> firstText(Db& db, const QString& sql, const Args& args)
{
    std::optional<QString> value = QString();
    const bool ok = db.readUntil(sql, args, [&](const QSqlQuery& q) {
        *value = q.value(0).toString();
        return false;
    });
    if (!ok)
        return std::nullopt;
    return value;
}

bool flagOf(Db& db, const char* sql, const QString& number)
{
    return flagIsSet(db.firstValue(QString::fromUtf8(sql), {number.trimmed()}));
}

} // namespace

bool flagIsSet(const QVariant& v)
{
    if (isNothing(v))
        return false;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        bool ok = false;
        const double d = s.toDouble(&ok);
        return ok && d != 0;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && d != 0;
}

std::optional<QString> GetNoByName(Db& db, Prompt& prompt, NoByName kind, const QString& name)
{
    const NoByNameSource src = sourceOf(kind);
    auto no = firstText(db, QString::fromUtf8(src.sql), {src.trimName ? name.trimmed() : name});
    if (no && no->isEmpty())
        prompt.message(QStringLiteral("数据库中不存在信息，请核实！"));
    return no;
}

std::optional<QString> GetNameByNo(Db& db, Prompt& prompt, NameByNo kind, const QString& number)
{
    std::optional<QString> name;
    switch (kind) {
    case NameByNo::Party:
        name = firstText(db, QStringLiteral("select 分包商名称 from 分包商 where 编号 = ?"), {number});
        if (name && name->isEmpty())
            prompt.message(QStringLiteral("数据库中不存在此分包商，请核实！"));
        return name;
    case NameByNo::ContractChange:
        name = firstText(db, QStringLiteral("select 项目名称 from 合同变更表 where 编号 = ?"), {number});
        if (name && name->isEmpty())
            prompt.message(QStringLiteral("索赔项目登记中，不存在此项目名称，请核实！"));
        return name;
    case NameByNo::Warehouse:
        break;
    }
    bool isNumber = false;
    const double n = number.trimmed().toDouble(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return firstText(db, QStringLiteral("select 名称 from 库房信息表 where 编号 = ?"), {n});
}

bool ContractNotSettled(Db& db, const QString& contractNo)
{
    return flagOf(db, "select 结算标志 from 合同表 where 编号 = ?", contractNo);
}

bool IsSupplierAcctSettled(Db& db, const QString& paymentNo)
{
    return flagOf(db, "select 结算标志 from 供应商帐目明细 where 工资编号 = ?", paymentNo);
}

bool IsSupplyContractSettled(Db& db, const QString& contractNo)
{
    return flagOf(db, "select 结算标志 from 供销合同表 where 编号 = ?", contractNo);
}

std::optional<bool> IsSiteFinished(Db& db, const QString& site)
{
    std::optional<bool> finished = false;
    const bool ok = db.readUntil(QStringLiteral("select 完结标志 from 工地名称 where 工地名称 = ?"), {site.trimmed()},
                                 [&](const QSqlQuery& q) {
                                     const QVariant v = q.value(0);
                                     bool isNumber = false;
                                     const double d = v.toDouble(&isNumber);
                                     *finished = !v.isNull() && isNumber && d == 0;
                                     return false;
                                 });
    if (!ok)
        return std::nullopt;
    return finished;
}

std::optional<QString> GetRkLc(Db& db, const QString& site)
{
    db.keepAlive();
    const QVariant v = db.firstValue(QStringLiteral("select 材料入库流程 from 工地名称 where 工地名称 = ?"), {site});
    if (isNothing(v))
        return std::nullopt;
    return v.toString().trimmed();
}

SqlClause ProjectSites::in(const QString& column) const
{
    return inList(column, sites);
}

ProjectSites SiteListOfProject(Db& db, const Session& session, const QString& project)
{
    db.keepAlive();
    const SqlClause scope = session.sites.in(QStringLiteral("工地名称"));
    Args args{project.trimmed()};
    args += scope.args;
    ProjectSites result;
    result.ok = db.forEach(QStringLiteral("select 工地名称 from 工地名称 where 工程项目编号 in"
                                          " (select 工程项目编号 from 工程项目表 where 工程项目名称 = ?) and") +
                               scope.sql + QStringLiteral(" order by 工地编号"),
                           args, [&](const QSqlQuery& q) { result.sites << q.value(0).toString(); });
    if (!result.ok)
        result.sites.clear();
    return result;
}

QStringList QuoteList(QString& listText)
{
    QString trimmed = listText;
    while (!trimmed.isEmpty() && trimmed.back().isSpace())
        trimmed.chop(1);
    if (trimmed.endsWith(QLatin1Char(','))) {
        trimmed.chop(1);
        listText = trimmed;
    }
    if (listText.isEmpty())
        return {};
    return listText.split(QLatin1Char(','));
}

} // namespace yq
