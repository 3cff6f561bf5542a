#include "admin/sites/site_purge.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/transaction.h"
#include "seams/app_paths.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "util/file_names.h"

#include <QFile>
#include <QHash>

namespace yq::sites {

namespace {

// Steps matching the site by name in one table each.
void byName(QList<PurgeStep>& out, const QStringList& tables, const QString& column = QStringLiteral("工地名称"))
{
    for (const QString& t : tables)
        out.append({t, column + QStringLiteral("=?")});
}

// The rows the mobile application keeps for one kind of record of the site
// (safety and quality issues, tasks, meetings). Its links store ids in text
// columns, so they are compared as text.
void mobileGroup(QList<PurgeStep>& out, const QString& main, const QString& id, bool meeting,
                 const QString& extraTable = {}, const QString& extraColumn = {})
{
    const QString ids = QStringLiteral("select cast(%1 as text) from %2 where xmName=?").arg(id, main);
    struct Link {
        QString sql;
        QStringList reads;
    };
    QList<Link> links;
    if (meeting) {
        links.append({ids, {main}});
        links.append({QStringLiteral("select cast(relfileid as text) from qv_hyjy_file where cast(hyid as text) in (%1)")
                          .arg(ids),
                      {main, QStringLiteral("qv_hyjy_file")}});
    } else {
        for (const char* col : {"zgfileid", "fhfileid"})
            links.append({QStringLiteral("select cast(%1 as text) from qv_aqzg where cast(aqId as text) in (%2)")
                              .arg(QLatin1String(col), ids),
                          {main, QStringLiteral("qv_aqzg")}});
        links.append({ids, {main}});
    }
    for (const Link& l : links)
        out.append({QStringLiteral("qv_file"),
                    QStringLiteral("fileid in (select fileid from qv_fileRelation where cast(businessid as text) in (%1))")
                        .arg(l.sql),
                    QStringList{QStringLiteral("qv_fileRelation")} + l.reads});
    for (const Link& l : links)
        out.append({QStringLiteral("qv_fileRelation"), QStringLiteral("cast(businessid as text) in (%1)").arg(l.sql),
                    l.reads});
    out.append({QStringLiteral("qv_chat"), QStringLiteral("cast(businessid as text) in (%1)").arg(ids), {main}});
    if (meeting) {
        out.append({QStringLiteral("qv_joinHy"), QStringLiteral("cast(joinid as text) in (%1)").arg(ids), {main}});
        out.append({QStringLiteral("qv_hyjy_file"), QStringLiteral("cast(hyid as text) in (%1)").arg(ids), {main}});
    } else {
        out.append({QStringLiteral("qv_aqzg"), QStringLiteral("cast(aqId as text) in (%1)").arg(ids), {main}});
        if (!extraTable.isEmpty())
            out.append({extraTable, QStringLiteral("cast(%1 as text) in (%2)").arg(extraColumn, ids), {main}});
    }
    out.append({main, QStringLiteral("xmName=?")});
}

QList<PurgeStep> buildSteps()
{
    QList<PurgeStep> s;
    byName(s, {"工资表", "供应商帐目明细", "供应商结算表", "零星材料入库表", "零星材料出库表", "零星材料退库表",
               "材料入库表", "材料出库表", "材料退库表", "租赁明细表", "借用表", "其它支出表", "入帐表",
               "员工考核表", "运力明细表"});
    const QString contracts = QStringLiteral("select 编号 from 合同表 where 工程名称=?");
    for (const char* t : {"合同索赔表", "合同变更表", "合同奖励表", "合同付款表", "合同结算表", "合同明细表"})
        s.append({QString::fromUtf8(t), QStringLiteral("合同编号 in (%1)").arg(contracts), {QStringLiteral("合同表")}});
    s.append({QStringLiteral("合同计量计价明细表"),
              QStringLiteral("编号 in (select 编号 from 合同计量计价表 where 合同编号 in (%1))").arg(contracts),
              {QStringLiteral("合同计量计价表"), QStringLiteral("合同表")}});
    s.append({QStringLiteral("合同计量计价表"), QStringLiteral("合同编号 in (%1)").arg(contracts),
              {QStringLiteral("合同表")}});
    byName(s, {"合同表"}, QStringLiteral("工程名称"));
    s.append({QStringLiteral("采购计划审核表"),
              QStringLiteral("计划编号 in (select 编号 from 采购计划表 where 工地名称=?)"),
              {QStringLiteral("采购计划表")}});
    byName(s, {"采购计划表"});
    s.append({QStringLiteral("采购计划审核表"),
              QStringLiteral("计划编号 in (select 编号 from 材料预算表 where 工地名称=?)"),
              {QStringLiteral("材料预算表")}});
    byName(s, {"材料预算表", "借款表", "还款表", "罚款表", "期初金额表", "资金流水表", "银行存款表", "材料报损表",
               "大材直进直出表", "零星材料直进直出表"});
    s.append({QStringLiteral("供销合同明细表"),
              QStringLiteral("合同编号 in (select 编号 from 供销合同表 where 工地名称=?)"),
              {QStringLiteral("供销合同表")}});
    byName(s, {"供销合同表", "员工考勤表", "班组考勤表", "施工日志表"});
    for (const char* t : {"承包商", "提货人", "工程进度表"})
        s.append({QString::fromUtf8(t), QStringLiteral("工地编号=?"), {}, true});
    s.append({QStringLiteral("用户表"), {}, {}, false, PurgeStep::DropFromUserSiteLists});
    byName(s, {"功能审核级别表", "会议纪要", "质量检查记录表", "安全检查记录表", "员工表", "附件表", "证件借用表",
               "证件表", "发票表", "汇票表", "进度表", "付款进度表", "节材设置表", "节材确认表", "节材分配表",
               "考勤设置表"});
    mobileGroup(s, QStringLiteral("qv_aq"), QStringLiteral("aqid"), false);
    mobileGroup(s, QStringLiteral("qv_zl"), QStringLiteral("zlid"), false);
    mobileGroup(s, QStringLiteral("qv_rw"), QStringLiteral("rwid"), false, QStringLiteral("qv_rwjoin"),
                QStringLiteral("rwid"));
    mobileGroup(s, QStringLiteral("qv_hy"), QStringLiteral("hyid"), true);
    byName(s, {"审核日志表", "文件目录表", "文件表"});
    s.append({QStringLiteral("工地名称"), QStringLiteral("工地编号=?"), {}, true});
    s.append({QStringLiteral("用户权限分拆表"), QStringLiteral("QxName=? and QxType=1")});
    const QString yw = QStringLiteral("uuid in (select uuid from qv_oa_yw where gdmc=?)");
    s.append({QStringLiteral("qv_oa_cs"), yw, {QStringLiteral("qv_oa_yw")}});
    s.append({QStringLiteral("qv_oa_examine"), yw, {QStringLiteral("qv_oa_yw")}});
    byName(s, {"qv_oa_yw"}, QStringLiteral("gdmc"));
    const QString khd = QStringLiteral("khduuid in (select uuid from qv_examine_khd where gdmc=?)");
    for (const char* t : {"qv_examine_khfszb", "qv_examine_khdzdb", "qv_examine_khdx", "qv_examine_khdpfqrb",
                          "qv_examine_khdmx", "qv_examine_khdjcgzb", "qv_examine_khdfpb"})
        s.append({QString::fromUtf8(t), khd, {QStringLiteral("qv_examine_khd")}});
    byName(s, {"qv_examine_khd"}, QStringLiteral("gdmc"));
    return s;
}

// Existence of the tables a purge touches, asked once per table.
class TableCheck {
public:
    explicit TableCheck(Db& db) : m_db(db) {}
    bool all(const PurgeStep& step)
    {
        if (!has(step.table))
            return false;
        for (const QString& t : step.reads)
            if (!has(t))
                return false;
        return true;
    }

private:
    bool has(const QString& table)
    {
        auto it = m_known.find(table);
        if (it == m_known.end())
            it = m_known.insert(table, dialect::tableExists(m_db, table));
        return *it;
    }
    Db& m_db;
    QHash<QString, bool> m_known;
};

bool dropFromUserSiteLists(Db& db, const QString& site)
{
    const Rows users = db.rows(QStringLiteral("select PersonID, GdList from 用户表 where GdList is not null"));
    if (!users.ok)
        return false;
    for (const QSqlRecord& u : users) {
        const QString before = u.value(1).toString();
        const QString after = dropSiteFromList(before, site);
        if (after != before &&
            db.exec(QStringLiteral("update 用户表 set GdList=? where PersonID=?"), {after, u.value(0)}) < 0)
            return false;
    }
    return true;
}

} // namespace

const QList<PurgeStep>& purgeSteps()
{
    static const QList<PurgeStep> steps = buildSteps();
    return steps;
}

QString dropSiteFromList(const QString& gdList, const QString& site)
{
    QStringList entries = gdList.split(QLatin1Char(','));
    // The part after the last comma is no entry of its own when it is empty.
    const bool trailing = entries.size() > 1 && entries.last().isEmpty();
    if (trailing)
        entries.removeLast();
    entries.removeAll(site);
    QString out = entries.join(QLatin1Char(','));
    if (trailing && !entries.isEmpty())
        out += QLatin1Char(',');
    return out;
}

PurgeResult purgeSiteData(Db& db, const AppPaths& paths, int siteNo)
{
    PurgeResult out;
    QStringList contracts;
    {
        Transaction tx(db);
        if (!tx.ok())
            return out;
        out.siteName = db.firstValue(QStringLiteral("select 工地名称 from 工地名称 where 工地编号=?"), {siteNo}).toString();
        // An empty name would match every row without a site in every table.
        if (out.siteName.trimmed().isEmpty())
            return out;
        TableCheck tables(db);
        if (tables.all({QStringLiteral("合同表"), {}})) {
            const Rows r = db.rows(QStringLiteral("select 编号 from 合同表 where 工程名称=?"), {out.siteName});
            if (!r.ok)
                return out;
            for (const QSqlRecord& c : r)
                contracts << c.value(0).toString();
        }
        for (const PurgeStep& step : purgeSteps()) {
            if (!tables.all(step))
                continue;
            if (step.kind == PurgeStep::DropFromUserSiteLists) {
                if (!dropFromUserSiteLists(db, out.siteName))
                    return out;
                continue;
            }
            const QVariant key = step.byNumber ? QVariant(siteNo) : QVariant(out.siteName);
            const Args args(step.where.count(QLatin1Char('?')), key);
            if (db.exec(QStringLiteral("delete from %1 where %2").arg(step.table, step.where), args) < 0)
                return out;
        }
        if (!tx.commit())
            return out;
    }
    out.ok = true;
    for (const QString& c : contracts) {
        const QString name = cleanFileName(c);
        if (name.isEmpty())
            continue;
        const QString path = paths.programFile(QStringLiteral("Contract/") + name + QStringLiteral(".doc"));
        if (QFile::exists(path) && QFile::remove(path))
            out.contractFiles << path;
    }
    return out;
}

bool PurgeSite(AppContext& ctx, int siteNo)
{
    const PurgeResult r = purgeSiteData(ctx.db(), ctx.paths(), siteNo);
    if (r.ok)
        ctx.prompt().message(QStringLiteral("您已经成功删除") + r.siteName + QStringLiteral("工地所有信息！"));
    else
        ctx.prompt().message(QStringLiteral("错误删除工地数据"));
    return r.ok;
}

bool PurgeProjectSites(AppContext& ctx, const QString& projectNumber)
{
    Db& db = ctx.db();
    db.keepAlive();
    const Rows sites = db.rows(QStringLiteral("select 工地编号 from 工地名称 where 工程项目编号=? order by 工地编号"),
                               {projectNumber.trimmed()});
    if (!sites.ok)
        return false;
    bool all = true;
    for (const QSqlRecord& s : sites)
        all = PurgeSite(ctx, s.value(0).toInt()) && all;
    return all;
}

bool DeleteProject(AppContext& ctx, const QString& projectNumber)
{
    if (!PurgeProjectSites(ctx, projectNumber) ||
        ctx.db().exec(QStringLiteral("delete from 工程项目表 where 工程项目编号=?"), {projectNumber.trimmed()}) < 0) {
        ctx.prompt().message(QStringLiteral("工程项目删除失败！请稍后再试"));
        return false;
    }
    return true;
}

} // namespace yq::sites
