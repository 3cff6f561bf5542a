#include "materials/direct/direct_store.h"

#include "materials/direct_audit/direct_delivery_rules.h"

#include "db/db.h"
#include "db/dialect.h"
#include "debts/staff_debts.h"
#include "documents/audit_kinds.h"
#include "materials/direct_audit/direct_delivery_rules.h"
#include "materials/receipts/receipt_budget.h"
#include "materials/receipts/receipt_store.h"
#include "seams/prompt.h"
#include "util/money.h"
#include "util/numbers.h"
#include "util/stored_text.h"

#include <QSqlQuery>

namespace yq::direct {

namespace {

// An empty text is stored as empty text, not as null.
QString stored(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s.trimmed();
}

// The columns the save writes, in the order of writeDirectRows' values.
const QStringList kWritten = {
    QStringLiteral("编号"),   QStringLiteral("原始单号"), QStringLiteral("工地名称"), QStringLiteral("计划编号"),
    QStringLiteral("日期"),   QStringLiteral("姓名"),     QStringLiteral("合同编号"), QStringLiteral("付款标志"),
    QStringLiteral("付款方式"), QStringLiteral("银行"),   QStringLiteral("银行帐号"), QStringLiteral("库房名称"),
    QStringLiteral("类别"),   QStringLiteral("类别2"),    QStringLiteral("品名"),     QStringLiteral("规格"),
    QStringLiteral("单位"),   QStringLiteral("总量"),     QStringLiteral("单价"),     QStringLiteral("金额"),
    QStringLiteral("数量"),   QStringLiteral("吨位"),     QStringLiteral("车牌号"),   QStringLiteral("备注"),
    QStringLiteral("采购人"), QStringLiteral("施工单位"), QStringLiteral("领料人"),   QStringLiteral("进度标志"),
    QStringLiteral("制单人"), QStringLiteral("退货标志"), QStringLiteral("冲销标志"), QStringLiteral("冲销金额"),
    QStringLiteral("现付标志")};

// Read back: the written columns, then the audit state, depth and settlement.
constexpr int kStateCol = 33;

void readHeader(const QSqlQuery& q, DirectHeader& h)
{
    h.number = textOf(q.value(0));
    h.originalNo = textOf(q.value(1));
    h.site = textOf(q.value(2));
    h.planNo = textOf(q.value(3));
    h.date = textOf(q.value(4)).left(10);
    h.supplier = textOf(q.value(5));
    h.contractNo = textOf(q.value(6));
    h.paidFlag = textOf(q.value(7));
    h.payMode = textOf(q.value(8));
    h.bank = textOf(q.value(9));
    h.bankAccount = textOf(q.value(10));
    h.remark = textOf(q.value(23));
    h.buyer = textOf(q.value(24));
    h.department = textOf(q.value(25));
    h.collector = textOf(q.value(26));
    h.stage = textOf(q.value(27));
    h.maker = textOf(q.value(28));
    h.returnNote = q.value(29).toInt() != 0;
    h.offsetWanted = q.value(30).toInt() != 0;
    h.offset = q.value(31).toDouble();
    h.paidOnDelivery = q.value(32).toInt() != 0;
}

DirectLine readLine(const QSqlQuery& q)
{
    DirectLine l;
    l.warehouse = textOf(q.value(11));
    l.category = textOf(q.value(12));
    l.category2 = textOf(q.value(13));
    l.name = textOf(q.value(14));
    l.spec = textOf(q.value(15));
    l.unit = textOf(q.value(16));
    l.qty = q.value(17).toDouble();
    l.price = q.value(18).toDouble();
    l.amount = q.value(19).toDouble();
    l.loads = q.value(20).toDouble();
    l.loadWeight = q.value(21).isNull() ? QVariant() : QVariant(q.value(21).toDouble());
    l.plate = textOf(q.value(22));
    return l;
}

bool deleteFlowRows(Db& db, const QString& number)
{
    return db.exec(QStringLiteral("delete from 资金流水表 where 单据编号 = ?"), {number.trimmed()}) >= 0;
}

int controlFlowOf(Db& db, const QString& site)
{
    return db.firstValue(QStringLiteral("select 材料控制流程 from 工地名称 where 工地名称 = ?"), {site.trimmed()}).toInt();
}

// A supplier settlement absorbed the document: it may no longer change.
std::optional<bool> settledNow(Db& db, const QString& number)
{
    const Rows rows = db.rows(QStringLiteral("select 1 from 大材直进直出表 where 编号 = ? and 结算标志 = 1"),
                              {number.trimmed()});
    if (!rows.ok)
        return std::nullopt;
    return !rows.empty();
}

// Before the stored lines go: refused when settled since the show; the
// funds-flow rows of the number go with them.
bool takeOutStored(Db& db, const QString& number, QString& refusal)
{
    const auto settled = settledNow(db, number);
    if (!settled)
        return false;
    if (*settled) {
        refusal = doc_msg::kLocked;
        return false;
    }
    return deleteFlowRows(db, number);
}

QList<StockLine> catalogueLines(const QList<DirectLine>& lines)
{
    QList<StockLine> out;
    for (const DirectLine& l : lines) {
        StockLine s;
        s.op = StockOp::CatalogueOnly;
        s.category = l.category.trimmed();
        s.subCategory = l.category2.trimmed();
        s.name = l.name.trimmed();
        s.spec = l.spec.trimmed();
        s.unit = l.unit.trimmed();
        s.warehouse = l.warehouse.trimmed();
        s.unitPrice = round15(l.price);
        out << s;
    }
    return out;
}

} // namespace

const DocumentKind& directKind()
{
    static const DocumentKind kind =
        DocumentKind::of(*auditKindByIndex(kDirectKindIndex), kDirectPrefix, QStringLiteral("行号"));
    return kind;
}

std::optional<StoredDirect> loadDirectDoc(Db& db, const QString& number)
{
    StoredDirect doc;
    bool any = false;
    const bool ok = db.forEach(QStringLiteral("select ") + kWritten.join(QStringLiteral(", ")) +
                                   QStringLiteral(", 状态, 级别, 结算标志 from 大材直进直出表 where 编号 = ? order by 行号"),
                               {number.trimmed()}, [&](const QSqlQuery& q) {
                                   if (!any) {
                                       readHeader(q, doc.header);
                                       doc.state = q.value(kStateCol).toInt();
                                       doc.level = q.value(kStateCol + 1).toInt();
                                       any = true;
                                   }
                                   doc.settled = doc.settled || q.value(kStateCol + 2).toInt() != 0;
                                   doc.lines << readLine(q);
                               });
    if (!ok || !any)
        return std::nullopt;
    return doc;
}

bool writeDirectRows(Db& db, const QString& number, const DirectHeader& h, const QList<DirectLine>& lines,
                     const AuditStart& audit)
{
    QString supplier = h.supplier;
    supplier.remove(QStringLiteral("\r\n"));
    QList<QVariantList> rows;
    rows.reserve(lines.size());
    for (const DirectLine& l : lines) {
        rows << QVariantList{number,
                             stored(h.originalNo),
                             stored(h.site),
                             stored(h.planNo),
                             stored(h.date),
                             stored(supplier),
                             stored(h.contractNo),
                             stored(h.paidFlag),
                             stored(h.payMode),
                             stored(h.bank),
                             stored(h.bankAccount),
                             stored(l.warehouse),
                             stored(l.category),
                             stored(l.category2),
                             stored(l.name),
                             stored(l.spec),
                             stored(l.unit),
                             round15(l.qty),
                             round15(l.price),
                             fenRounded(l.amount),
                             round15(l.loads),
                             l.loadWeight.isNull() ? QVariant() : QVariant(round15(l.loadWeight.toDouble())),
                             stored(l.plate),
                             h.remark.isNull() ? QStringLiteral("") : h.remark,
                             stored(h.buyer),
                             stored(h.department),
                             stored(h.collector),
                             stored(h.stage),
                             stored(h.maker),
                             h.returnNote ? 1 : 0,
                             h.offsetWanted ? 1 : 0,
                             fenRounded(h.offset),
                             h.paidOnDelivery ? 1 : 0};
    }
    return insertDocumentRows(db, directKind(), kWritten, rows, audit);
}

bool prepareDirectSave(Db& db, Prompt& prompt, DirectSave& save)
{
    for (const DirectLine& l : save.lines) {
        const QVariant wh =
            db.firstValue(QStringLiteral("select 编号 from 库房信息表 where 名称 = ?"), {l.warehouse.trimmed()});
        if (!wh.isValid() || wh.isNull()) {
            prompt.message(l.warehouse.trimmed() + kUnknownWarehouse);
            return false;
        }
    }
    QList<StockLine> lines = catalogueLines(save.lines);
    if (!PrepareStockLines(db, prompt, StockKey::WithLb2, lines, true))
        return false;
    save.ifMissing.clear();
    for (const StockLine& s : lines)
        save.ifMissing << s.ifMissing;
    return true;
}

DirectSaveResult saveDirectDoc(AuditEngine& engine, const DirectSave& save)
{
    DirectSaveResult result;
    QString refusal;
    StockNotes notes;
    DocumentSave doc;
    doc.kind = &directKind();
    doc.isNew = save.isNew;
    doc.key = save.header.number;
    doc.site = save.header.site;
    doc.today = save.today;
    doc.loadedFingerprint = save.loadedFingerprint;
    doc.writeRows = [&](Db& db, const QString& key, const AuditStart& audit) {
        return writeDirectRows(db, key, save.header, save.lines, audit);
    };
    doc.unpostAtSave = [&](Db& db, const DocRef& ref) { return takeOutStored(db, ref.key, refusal); };
    doc.postAtSave = [&](Db& db, const DocRef& ref) {
        QList<StockLine> lines = catalogueLines(save.lines);
        for (qsizetype i = 0; i < lines.size(); ++i)
            lines[i].ifMissing = i < save.ifMissing.size() ? save.ifMissing[i] : MissingStockRow::Skip;
        if (!postStockLines(db, StockKey::WithLb2, lines, notes))
            return false;
        const int flow = controlFlowOf(db, ref.site);
        if (flow == 3 || flow == 4) {
            const receipts::BudgetGate gate = receipts::gateStoredLines(db, ref.key, ref.site, true, kDirectTable);
            if (!gate.ok)
                return false;
            if (flow == 4 && !gate.over.isEmpty()) {
                refusal = gate.over.first();
                return false;
            }
        }
        if (save.header.paidFlag.trimmed() == receipts::kPaid) {
            if (!dialect::lockForTransaction(db, purchaseOffsetLock(ref.site, save.header.buyer)))
                return false;
            if (toCents(save.header.offset) >
                purchaseOffsetLeftCents(db, kDirectTable, ref.site, save.header.buyer, ref.key)) {
                refusal = kOffsetTooLarge;
                return false;
            }
        }
        return true;
    };
    doc.effectiveAtSave = [&](Db& db, const DocRef& ref) { return bookDirectDeliveryFlow(db, ref.key); };

    result.outcome = saveDocument(engine, doc);
    if (!result.outcome.ok())
        result.message = refusal.isEmpty() ? result.outcome.message : refusal;
    return result;
}

DocumentOutcome deleteDirectDoc(AuditEngine& engine, const QString& number, const QByteArray& loadedFingerprint)
{
    QString refusal;
    DocumentOutcome o = deleteDocument(engine, directKind(), number, std::nullopt, loadedFingerprint,
                                       [&](Db& db, const DocRef& ref) { return takeOutStored(db, ref.key, refusal); });
    if (!o.ok() && !refusal.isEmpty()) {
        o.status = DocumentOutcome::Status::Locked;
        o.message = refusal;
    }
    return o;
}

QStringList directListRow(const StoredDirect& doc)
{
    const DirectHeader& h = doc.header;
    return {h.number,     h.supplier,   h.date,       h.paidFlag,
            h.site,       h.buyer,      h.maker,      h.remark,
            h.planNo,     h.payMode,    h.bank,       h.bankAccount,
            h.department, h.collector,  h.stage,      h.contractNo,
            QString::number(doc.settled ? 1 : 0),     h.originalNo,
            QString::number(h.offsetWanted ? 1 : 0),  plainNumber(h.offset),
            QString::number(h.paidOnDelivery ? 1 : 0)};
}

} // namespace yq::direct
