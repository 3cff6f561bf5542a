#include "planning/saving/slip_store.h"

#include "db/db.h"
#include "db/statement.h"
#include "db/transaction.h"
#include "documents/audit_rules.h"
#include "print/work_table.h"
#include "session/session.h"
#include "util/numbers.h"

#include <QSqlQuery>

namespace yq::saving {

namespace {

QVariant stored(const std::optional<double>& v)
{
    return v.value_or(0.0);
}

std::optional<double> optionalOf(const QVariant& v)
{
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

bool setShareState(Db& db, const QString& number, int state)
{
    return db.exec(QStringLiteral("update 节材分配表 set 状态 = ? where 编号 = ?"), {state, number}) >= 0;
}

} // namespace

const DocumentKind& slipKind()
{
    static const DocumentKind kind = DocumentKind::of(*auditKindByIndex(kSavingKindIndex), kSlipPrefix, {});
    return kind;
}

void registerSavingRules()
{
    AuditRules rules;
    rules.onEffective = [](Db& db, const DocRef& ref) { return setShareState(db, ref.key, 1); };
    rules.onWithdrawn = [](Db& db, const DocRef& ref, bool) { return setShareState(db, ref.key, 0); };
    registerAuditRules(kSavingKindIndex, rules);
}

bool freeSlip(Db& db, const DocRef& ref)
{
    return db.exec(QStringLiteral("update 材料预算表 set 节材确认标志 = 0, 节材确认编号 = null where 节材确认编号 = ?"),
                   {ref.key}) >= 0 &&
           db.exec(QStringLiteral("delete from 节材分配表 where 编号 = ?"), {ref.key}) >= 0;
}

bool writeSlipRows(Db& db, const QString& key, const AuditStart& audit, const SlipSave& save, bool& nothingEligible)
{
    const SlipHeader& h = save.header;
    // Another save may have counted the lines since the computation.
    nothingEligible = budget_audit::countEligibleLines(db, h.site.trimmed(), save.rules) < save.requiredLines;
    if (nothingEligible)
        return false;
    QList<QVariantList> rows;
    for (const SlipLine& l : save.lines)
        rows << QVariantList{key, h.site.trimmed(), h.budgetNo.trimmed(), h.budgetName.trimmed(), h.handler.trimmed(),
                             h.date.trimmed(), l.category.trimmed(), l.name, l.spec.trimmed(), l.unit.trimmed(),
                             stored(l.budgetQty), stored(l.budgetPrice), stored(l.budgetAmount), stored(l.actualQty),
                             stored(l.actualPrice), stored(l.actualAmount), stored(l.savedQty), stored(l.ratePercent),
                             stored(l.savedAmount), save.total};
    if (!insertDocumentRows(db, slipKind(),
                            {"编号", "工地名称", "预算编号", "预算名称", "经办人", "日期", "一级类别", "品名", "规格", "单位",
                             "预算数量", "预算单价", "预算金额", "实际数量", "实际单价", "实际金额", "节约数量", "节约率",
                             "节约金额", "节约总金额"},
                            rows, audit))
        return false;
    Statement share(db, QStringLiteral("insert into 节材分配表 (编号, 工地名称, 员工编号, 姓名, 奖惩比例, 节约金额, 奖惩金额, "
                                       "状态, 预算编号, 预算名称, 经办人, 日期) values (?,?,?,?,?,?,?,?,?,?,?,?)"));
    for (const SlipShare& s : save.shares)
        if (share.exec({key, h.site.trimmed(), s.employeeNo.trimmed(), s.name, stored(s.ratio), s.saving,
                        stored(s.amount), audit.inForce() ? 1 : 0, h.budgetNo.trimmed(), h.budgetName.trimmed(),
                        h.handler.trimmed(), h.date.trimmed()}) != 1)
            return false;
    QString flag = QStringLiteral("update 材料预算表 set 节材确认标志 = 1, 节材确认编号 = ? "
                                  "where 工地名称 = ? and 节材确认标志 = 0");
    Args args{key, h.site.trimmed()};
    if (!h.budgetNo.trimmed().isEmpty()) {
        flag += QStringLiteral(" and 编号 = ?");
        args << h.budgetNo.trimmed();
    }
    return db.exec(flag, args) >= 0;
}

DocumentOutcome SaveSlip(AuditEngine& engine, const SlipSave& save)
{
    if (save.lines.isEmpty()) {
        DocumentOutcome o;
        o.message = kNoSlipLines;
        return o;
    }
    bool nothingEligible = false;
    DocumentSave doc;
    doc.kind = &slipKind();
    doc.isNew = save.isNew;
    doc.key = save.header.number;
    doc.site = save.header.site.trimmed();
    doc.today = save.today;
    doc.loadedFingerprint = save.loadedFingerprint;
    doc.unpostAtSave = freeSlip;
    doc.writeRows = [&](Db& db, const QString& key, const AuditStart& audit) {
        return writeSlipRows(db, key, audit, save, nothingEligible);
    };
    doc.writeRefusal = [&] { return nothingEligible ? kNothingEligible : QString(); };
    return saveDocument(engine, doc);
}

std::optional<StoredSlip> LoadSlip(AuditEngine& engine, const QString& number)
{
    Db& db = engine.db();
    StoredSlip slip;
    bool any = false;
    const bool ok = db.forEach(
        QStringLiteral("select 编号, 工地名称, 预算编号, 预算名称, 经办人, 日期, 一级类别, 品名, 规格, 单位, 预算数量, "
                       "预算单价, 预算金额, 实际数量, 实际单价, 实际金额, 节约数量, 节约率, 节约金额, 节约总金额, 级别, 状态 "
                       "from 节材确认表 where 编号 = ? order by 一级类别, 品名, 规格, 单位"),
        {number.trimmed()}, [&](const QSqlQuery& q) {
            if (!any) {
                slip.header = {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                               q.value(3).toString(), q.value(4).toString(), q.value(5).toString()};
                slip.total = q.value(19).toDouble();
                slip.depth = q.value(20).toInt();
                slip.state = q.value(21).toInt();
                any = true;
            }
            slip.lines << SlipLine{q.value(6).toString(), q.value(7).toString(), q.value(8).toString(),
                                   q.value(9).toString(), optionalOf(q.value(10)), optionalOf(q.value(11)),
                                   optionalOf(q.value(12)), optionalOf(q.value(13)), optionalOf(q.value(14)),
                                   optionalOf(q.value(15)), optionalOf(q.value(16)), optionalOf(q.value(17)),
                                   optionalOf(q.value(18))};
        });
    if (!ok || !any)
        return std::nullopt;
    const bool shares = db.forEach(
        QStringLiteral("select 员工编号, 姓名, 奖惩比例, 节约金额, 奖惩金额 from 节材分配表 where 编号 = ? "
                       "order by 员工编号, 姓名"),
        {number.trimmed()}, [&](const QSqlQuery& q) {
            slip.shares << SlipShare{q.value(0).toString(), q.value(1).toString(), optionalOf(q.value(2)),
                                     q.value(3).toDouble(), optionalOf(q.value(4))};
        });
    if (!shares)
        return std::nullopt;
    slip.flaggedLines =
        db.firstValue(QStringLiteral("select count(*) from 材料预算表 where 节材确认编号 = ?"), {number.trimmed()}).toInt();
    slip.fingerprint = engine.fingerprint(slipKind(), number.trimmed());
    return slip;
}

DocumentOutcome DeleteSlip(AuditEngine& engine, const QString& number, const QByteArray& loadedFingerprint)
{
    return deleteDocument(engine, slipKind(), number.trimmed(), std::nullopt, loadedFingerprint, freeSlip);
}

SlipPrint FillSlipPrint(Db& db, const Session& session, const QString& number)
{
    QList<WorkColumn> auditors;
    for (int n = 1; n <= 6; ++n)
        auditors << WorkColumn{n == 1 ? QStringLiteral("审核人") : QStringLiteral("审核人%1").arg(n)};
    if (!MakeTempTable(db, session, kShareTable, auditors))
        return SlipPrint::Failed;
    const Rows trail = db.rows(QStringLiteral("select 审核人, 审核人2, 审核人3, 审核人4, 审核人5, 审核人6 from 节材确认表 "
                                              "where 编号 = ?"),
                               {number.trimmed()});
    if (!trail.ok)
        return SlipPrint::Failed;
    Args names;
    for (int n = 0; n < 6; ++n)
        names << (trail.empty() ? QString() : trail[0].value(n).toString());
    if (!db.exists(QStringLiteral("select 1 from 节材分配表 where 编号 = ?"), {number.trimmed()}))
        return SlipPrint::NoShares;
    const QString sql = QStringLiteral("insert into %1 (编号, 工地名称, 员工编号, 姓名, 奖惩比例, 节约金额, 奖惩金额, 状态, "
                                       "预算编号, 预算名称, 经办人, 日期, 审核人, 审核人2, 审核人3, 审核人4, 审核人5, "
                                       "审核人6) select 编号, 工地名称, 员工编号, 姓名, 奖惩比例, 节约金额, 奖惩金额, 状态, "
                                       "预算编号, 预算名称, 经办人, 日期, ?, ?, ?, ?, ?, ? from 节材分配表 where 编号 = ?")
                            .arg(session.printTable());
    Args args = names;
    args << number.trimmed();
    return db.exec(sql, args) > 0 ? SlipPrint::Done : SlipPrint::Failed;
}

QList<QStringList> SlipListRows(Db& db, const Session& session, const SlipQuery& query)
{
    const SqlClause scope = session.sites.in(QStringLiteral("工地名称"));
    QString sql =
        QStringLiteral("select distinct 编号, 工地名称, 预算编号, 预算名称, 经办人, 日期 from 节材确认表 where") + scope.sql;
    Args args = scope.args;
    if (session.djFindbz == 1) {
        sql += QStringLiteral(" and 经办人 = ?");
        args << session.curUserName;
    }
    const std::pair<const char*, QString> tests[] = {{" and 工地名称 = ?", query.site.trimmed()},
                                                     {" and 预算编号 = ?", query.budgetNo.trimmed()},
                                                     {" and 编号 = ?", query.number.trimmed()},
                                                     {" and 日期 >= ?", query.dateFrom},
                                                     {" and 日期 <= ?", query.dateTo}};
    for (const auto& [cond, value] : tests)
        if (!value.isEmpty()) {
            sql += QString::fromUtf8(cond);
            args << value;
        }
    sql += QStringLiteral(" order by 日期, 编号");
    QList<QStringList> out;
    db.forEach(sql, args, [&](const QSqlQuery& q) {
        out << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                           q.value(4).toString(), q.value(5).toString()};
    });
    return out;
}

} // namespace yq::saving
