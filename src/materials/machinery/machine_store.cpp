#include "materials/machinery/machine_store.h"

#include "budget/site_budget.h"
#include "db/db.h"
#include "db/dialect.h"
#include "documents/audit_depth.h"
#include "documents/audit_kinds.h"
#include "documents/audit_rules.h"
#include "materials/payments/paid_documents.h"
#include "util/money.h"
#include "util/date_text.h"
#include "util/numbers.h"
#include "util/stored_text.h"

#include <QSqlQuery>

namespace yq::machinery {

using payments::deleteFlowRows;
using payments::insertFlowRow;

namespace {

constexpr int kMachineKindIndex = 7;
const QString kDepthFunction = QStringLiteral("租赁设备");

QString stored(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s.trimmed();
}

// The funds-flow row of a note in force, from its stored rows: none for an
// unpaid note; the mode and account are those stored, the auditor's when an
// approval set them.
bool bookMachineFlow(Db& db, const QString& number)
{
    if (!deleteFlowRows(db, number))
        return false;
    const auto stored = LoadMachineNote(db, number);
    if (!stored)
        return false;
    const MachineHeader& h = stored->note.header;
    if (h.paidFlag.trimmed() != kPaid)
        return true;
    return insertFlowRow(db, h.date, machineFlowMemo(h.lessor, h.payMode), machineTotalCents(db, number), h.payMode,
                         number, h.bankAccount, h.site);
}

const QString kColumns = QStringLiteral(
    "编号, 工地名称, 日期, 供应商名称, 付款标志, 付款方式, 银行, 银行账号, 经办人, 制单人, 备注, 合同编号, 设备名称, 规格, "
    "单位, 数量, 计价方式, 单价, 计价数量, 起租日期, 结束日期, 金额, 状态, 级别, 结算标志");

} // namespace

bool WriteMachineRows(Db& db, const QString& number, const MachineNote& note, const AuditStart& audit)
{
    const QString date = storedDateText(note.header.date.trimmed());
    const MachineHeader& h = note.header;
    QList<QVariantList> rows;
    rows.reserve(note.lines.size());
    for (const MachineLine& l : note.lines)
        rows << QVariantList{number,        stored(h.site),        date,
                             stored(h.lessor), stored(h.paidFlag), stored(h.payMode),
                             stored(h.bank),   stored(h.bankAccount), stored(h.handler),
                             stored(h.maker),  stored(h.remark),     stored(h.contractNo),
                             stored(l.name),   notNull(l.spec),      notNull(l.unit),
                             round15(l.qty),   stored(l.pricing),    round15(l.price),
                             round15(l.billed), stored(l.startDate), stored(l.endDate),
                             fenRounded(l.amount)};
    const QStringList columns = kColumns.split(QStringLiteral(", ")).mid(0, 22);
    return insertDocumentRows(db, machineKind(), columns, rows, audit);
}

const DocumentKind& machineKind()
{
    static const DocumentKind kind =
        DocumentKind::of(*auditKindByIndex(kMachineKindIndex), kMachinePrefix, QStringLiteral("行号"));
    return kind;
}

void registerMachineRules()
{
    AuditRules rules;
    rules.beforeDecide = [](Db& db, const Session&, Prompt& prompt, const DocRef& ref, const AuditDecision&) {
        return ConfirmSiteBudget(db, prompt, CostHead::Machinery, centsToYuan(machineTotalCents(db, ref.key)), ref.site,
                                 BudgetMode::Audit);
    };
    rules.onEffective = [](Db& db, const DocRef& ref) { return bookMachineFlow(db, ref.key); };
    rules.onWithdrawn = [](Db& db, const DocRef& ref, bool) { return deleteFlowRows(db, ref.key); };
    registerAuditRules(kMachineKindIndex, rules);
}

std::optional<StoredMachineNote> LoadMachineNote(Db& db, const QString& number)
{
    StoredMachineNote out;
    bool any = false;
    const bool ok = db.forEach(
        QStringLiteral("select ") + kColumns + QStringLiteral(" from 设备租赁表 where 编号 = ? order by 行号"),
        {number.trimmed()}, [&](const QSqlQuery& q) {
            if (!any) {
                MachineHeader& h = out.note.header;
                h.number = textOf(q.value(0));
                h.site = textOf(q.value(1));
                h.date = textOf(q.value(2));
                h.lessor = textOf(q.value(3));
                h.paidFlag = textOf(q.value(4));
                h.payMode = textOf(q.value(5));
                h.bank = textOf(q.value(6));
                h.bankAccount = textOf(q.value(7));
                h.handler = textOf(q.value(8));
                h.maker = textOf(q.value(9));
                h.remark = textOf(q.value(10));
                h.contractNo = textOf(q.value(11));
                out.state = q.value(22).toInt();
                out.level = q.value(23).toInt();
                out.settled = q.value(24).toInt();
                any = true;
            }
            MachineLine l;
            l.name = textOf(q.value(12));
            l.spec = textOf(q.value(13));
            l.unit = textOf(q.value(14));
            l.qty = q.value(15).toDouble();
            l.pricing = textOf(q.value(16));
            l.price = q.value(17).toDouble();
            l.billed = q.value(18).toDouble();
            l.startDate = textOf(q.value(19));
            l.endDate = textOf(q.value(20));
            l.amount = q.value(21).toDouble();
            out.note.lines << l;
        });
    if (!ok || !any)
        return std::nullopt;
    return out;
}

qint64 machineTotalCents(Db& db, const QString& number)
{
    return db.firstValue(QStringLiteral("select sum(") + dialect::centsOf(QStringLiteral("金额")) +
                             QStringLiteral(") from 设备租赁表 where 编号 = ?"),
                         {number.trimmed()})
        .toLongLong();
}

bool confirmMachineBudget(Db& db, Prompt& prompt, const MachineNote& note, bool isNew)
{
    qint64 total = 0;
    for (const MachineLine& l : note.lines)
        total += toCents(l.amount);
    const QString site = note.header.site.trimmed();
    if (AuditDepth::of(db, site, kDepthFunction) > 0)
        return ConfirmSiteBudget(db, prompt, CostHead::Machinery, centsToYuan(total), site, BudgetMode::NewDocument);
    const qint64 before = isNew ? 0 : machineTotalCents(db, note.header.number);
    return ConfirmSiteBudget(db, prompt, CostHead::Machinery, centsToYuan(total - before), site,
                             BudgetMode::EditedDocument);
}

DocumentOutcome SaveMachineNote(AuditEngine& engine, const MachineNote& note, bool isNew,
                                const QByteArray& loadedFingerprint, const QDate& today)
{
    DocumentSave doc;
    doc.kind = &machineKind();
    doc.isNew = isNew;
    doc.key = note.header.number.trimmed();
    doc.site = note.header.site.trimmed();
    doc.today = today;
    doc.loadedFingerprint = loadedFingerprint;
    doc.writeRows = [&](Db& db, const QString& key, const AuditStart& audit) {
        return WriteMachineRows(db, key, note, audit);
    };
    return saveDocument(engine, doc);
}

DocumentOutcome DeleteMachineNote(AuditEngine& engine, const QString& number, const QByteArray& loadedFingerprint)
{
    return deleteDocument(engine, machineKind(), number.trimmed(), std::nullopt, loadedFingerprint);
}

QList<MachineLine> importRentalContract(Db& db, const QString& contractNo)
{
    QList<MachineLine> lines;
    db.forEach(QStringLiteral("select 品名, 规格, 单位, 合同数量, 合同单价 from 供销合同明细表 where 合同编号 = ?"),
               {contractNo.trimmed()}, [&](const QSqlQuery& q) {
                   MachineLine l;
                   l.name = textOf(q.value(0));
                   l.spec = textOf(q.value(1));
                   l.unit = textOf(q.value(2));
                   l.qty = q.value(3).toDouble();
                   l.billed = l.qty;
                   l.price = q.value(4).isNull() ? 0 : q.value(4).toDouble();
                   lines << l;
               });
    return lines;
}

QStringList machineNames(Db& db)
{
    QStringList names;
    db.forEach(QStringLiteral("select distinct 设备名称 from 设备租赁表 where 设备名称 is not null order by 设备名称"), {},
               [&](const QSqlQuery& q) { names << q.value(0).toString().trimmed(); });
    return names;
}

QStringList machineListRow(Db& db, const QString& number)
{
    QStringList row;
    QString sql = QStringLiteral("select 编号, 工地名称, 日期, 供应商名称, 付款标志, 付款方式, 银行, 银行账号, 经办人, 制单人, "
                                 "备注, 结算标志, 状态, 级别");
    for (int k = 1; k <= 6; ++k)
        for (const char* stem : {"审核状态", "审核人", "审核日期", "审核意见"})
            sql += QStringLiteral(", ") + levelColumn(QString::fromUtf8(stem), k);
    sql += QStringLiteral(", 合同编号 from 设备租赁表 where 编号 = ? order by 行号");
    db.forEach(sql, {number.trimmed()}, [&](const QSqlQuery& q) {
        if (!row.isEmpty())
            return;
        for (int i = 0; i < 39; ++i)
            row << textOf(q.value(i));
    });
    return row;
}

} // namespace yq::machinery
