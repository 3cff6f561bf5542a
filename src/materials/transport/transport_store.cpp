#include "materials/transport/transport_store.h"

#include "budget/site_budget.h"
#include "db/db.h"
#include "db/dialect.h"
#include "documents/audit_depth.h"
#include "documents/audit_kinds.h"
#include "documents/audit_rules.h"
#include "sheets/sheet_reader.h"
#include "util/date_text.h"
#include "materials/payments/paid_documents.h"
#include "util/money.h"
#include "util/numbers.h"
#include "util/stored_text.h"

#include <QSqlQuery>

namespace yq::transport {

using payments::deleteFlowRows;
using payments::insertFlowRow;

namespace {

constexpr int kTransportKindIndex = 21;
const QString kDepthFunction = QStringLiteral("运力");

QString stored(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s.trimmed();
}

// The funds-flow row of a job in force, from its stored row: none unless
// paid (a settlement's −1 counts as paid too).
bool bookTransportFlow(Db& db, const QString& number)
{
    if (!deleteFlowRows(db, number))
        return false;
    const auto s = LoadTransportRecord(db, number);
    if (!s)
        return false;
    const TransportJob& j = s->job;
    if (!j.paid())
        return true;
    return insertFlowRow(db, j.date, transportFlowMemo(j.carrier), transportAmountCents(db, number), j.payMode, number,
                         j.bankAccount, j.site);
}

const QString kColumns = QStringLiteral("编号, 日期, 姓名, 始发地, 目的地, 数量, 运力工具, 备注, 工地名称, 单价, 金额, 付款标志, "
                                        "单位, 付款方式, 银行, 银行帐号, 经办人, 制单人, 状态, 级别, 结算标志");

} // namespace

const DocumentKind& transportKind()
{
    static const DocumentKind kind = DocumentKind::of(*auditKindByIndex(kTransportKindIndex), kTransportPrefix, {});
    return kind;
}

void registerTransportRules()
{
    AuditRules rules;
    rules.beforeDecide = [](Db& db, const Session&, Prompt& prompt, const DocRef& ref, const AuditDecision&) {
        return ConfirmSiteBudget(db, prompt, CostHead::Other, centsToYuan(transportAmountCents(db, ref.key)), ref.site,
                                 BudgetMode::Audit);
    };
    rules.onEffective = [](Db& db, const DocRef& ref) { return bookTransportFlow(db, ref.key); };
    rules.onWithdrawn = [](Db& db, const DocRef& ref, bool) { return deleteFlowRows(db, ref.key); };
    registerAuditRules(kTransportKindIndex, rules);
}

std::optional<StoredTransportJob> LoadTransportRecord(Db& db, const QString& number)
{
    std::optional<StoredTransportJob> out;
    db.forEach(QStringLiteral("select ") + kColumns + QStringLiteral(" from 运力明细表 where 编号 = ?"), {number.trimmed()},
               [&](const QSqlQuery& q) {
                   StoredTransportJob s;
                   TransportJob& j = s.job;
                   j.number = textOf(q.value(0));
                   j.date = textOf(q.value(1));
                   j.carrier = textOf(q.value(2));
                   j.origin = textOf(q.value(3));
                   j.destination = textOf(q.value(4));
                   j.qty = plainNumber(q.value(5).toDouble());
                   j.vehicle = textOf(q.value(6));
                   j.remark = textOf(q.value(7));
                   j.site = textOf(q.value(8));
                   j.price = plainNumber(q.value(9).toDouble());
                   j.amount = plainNumber(q.value(10).toDouble());
                   j.paidFlag = q.value(11).toInt() != 0 ? kPaid : kUnpaid;
                   j.unit = textOf(q.value(12));
                   j.payMode = textOf(q.value(13));
                   j.bank = textOf(q.value(14));
                   j.bankAccount = textOf(q.value(15));
                   j.handler = textOf(q.value(16));
                   j.maker = textOf(q.value(17));
                   s.state = q.value(18).toInt();
                   s.level = q.value(19).toInt();
                   s.settled = q.value(20).toInt();
                   out = s;
               });
    return out;
}

qint64 transportAmountCents(Db& db, const QString& number)
{
    return db.firstValue(QStringLiteral("select sum(") + dialect::centsOf(QStringLiteral("金额")) +
                             QStringLiteral(") from 运力明细表 where 编号 = ?"),
                         {number.trimmed()})
        .toLongLong();
}

bool confirmTransportBudget(Db& db, Prompt& prompt, const TransportJob& job, bool isNew)
{
    const qint64 amount = toCents(fenRounded(leadingNumber(job.amount)));
    const QString site = job.site.trimmed();
    if (AuditDepth::of(db, site, kDepthFunction) > 0)
        return ConfirmSiteBudget(db, prompt, CostHead::Other, centsToYuan(amount), site, BudgetMode::NewDocument);
    const qint64 before = isNew ? 0 : transportAmountCents(db, job.number);
    return ConfirmSiteBudget(db, prompt, CostHead::Other, centsToYuan(amount - before), site,
                             BudgetMode::EditedDocument);
}

bool WriteTransportRow(Db& db, const QString& number, const TransportJob& j, const AuditStart& audit)
{
    const QVariantList row{number,
                           storedDateText(j.date.trimmed()),
                           stored(j.carrier),
                           stored(j.origin),
                           stored(j.destination),
                           round15(leadingNumber(j.qty)),
                           stored(j.vehicle),
                           stored(j.remark),
                           stored(j.site),
                           round15(leadingNumber(j.price)),
                           fenRounded(leadingNumber(j.amount)),
                           j.paid() ? 1 : 0,
                           stored(j.unit),
                           stored(j.payMode),
                           stored(j.bank),
                           stored(j.bankAccount),
                           stored(j.handler),
                           stored(j.maker)};
    return insertDocumentRows(db, transportKind(), kColumns.split(QStringLiteral(", ")).mid(0, 18), {row}, audit);
}

DocumentOutcome SaveYlRecord(AuditEngine& engine, const TransportJob& job, bool isNew,
                             const QByteArray& loadedFingerprint, const QDate& today)
{
    DocumentSave doc;
    doc.kind = &transportKind();
    doc.isNew = isNew;
    doc.key = job.number.trimmed();
    doc.site = job.site.trimmed();
    doc.today = today;
    doc.loadedFingerprint = loadedFingerprint;
    doc.writeRows = [&](Db& db, const QString& key, const AuditStart& audit) {
        return WriteTransportRow(db, key, job, audit);
    };
    return saveDocument(engine, doc);
}

DocumentOutcome DeleteYlRecord(AuditEngine& engine, const QString& number, const QByteArray& loadedFingerprint)
{
    return deleteDocument(engine, transportKind(), number.trimmed(), std::nullopt, loadedFingerprint);
}

QStringList transportListRow(Db& db, const QString& number)
{
    const auto s = LoadTransportRecord(db, number);
    if (!s)
        return {};
    const TransportJob& j = s->job;
    QStringList row{j.number, j.date,   j.carrier, j.origin, j.destination, j.qty,         j.vehicle,
                    j.remark, j.site,   j.price,   j.amount, j.paidFlag,    j.unit,        j.payMode,
                    j.bank,   j.bankAccount, j.handler, j.maker, QString::number(s->state), QString::number(s->level)};
    QString sql = QStringLiteral("select ");
    QStringList cols;
    for (int k = 1; k <= 6; ++k)
        for (const char* stem : {"审核状态", "审核人", "审核日期", "审核意见"})
            cols << levelColumn(QString::fromUtf8(stem), k);
    db.forEach(sql + cols.join(QStringLiteral(", ")) + QStringLiteral(" from 运力明细表 where 编号 = ?"),
               {number.trimmed()}, [&](const QSqlQuery& q) {
                   for (int i = 0; i < cols.size(); ++i)
                       row << textOf(q.value(i));
               });
    return row;
}

} // namespace yq::transport
