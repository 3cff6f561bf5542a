#include "materials/receipts/receipt_store.h"

#include "db/db.h"
#include "db/dialect.h"
#include "debts/staff_debts.h"
#include "documents/audit_kinds.h"
#include "documents/audit_rules.h"
#include "materials/receipts/receipt_budget.h"
#include "seams/prompt.h"
#include "session/scopes.h"
#include "session/session.h"
#include "util/money.h"
#include "util/numbers.h"
#include "util/stored_text.h"

#include <QSqlQuery>

namespace yq::receipts {

namespace {

constexpr int kReceiptKindIndex = 3;

// An empty text is stored as empty text, not as null.
QString stored(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s.trimmed();
}

const QString kLineColumns = QStringLiteral(
    "编号, 原始单号, 工地名称, 日期, 姓名, 计划编号, 合同编号, 付款标志, 付款方式, 银行, 银行帐号, 类别, 类别2, 品名, "
    "规格, 单位, 总量, 单价, 金额, 库房名称, 数量, 车牌号, 吨位, 备注, 采购人, 制单人, 退货标志, 进度标志, 冲销标志, "
    "冲销金额, 现付标志, 状态, 级别, 结算标志");

void readHeader(const QSqlQuery& q, ReceiptHeader& h)
{
    h.number = textOf(q.value(0));
    h.originalNo = textOf(q.value(1));
    h.site = textOf(q.value(2));
    h.date = textOf(q.value(3));
    h.supplier = textOf(q.value(4));
    h.planNo = textOf(q.value(5));
    h.contractNo = textOf(q.value(6));
    h.paidFlag = textOf(q.value(7));
    h.payMode = textOf(q.value(8));
    h.bank = textOf(q.value(9));
    h.bankAccount = textOf(q.value(10));
    h.remark = textOf(q.value(23));
    h.buyer = textOf(q.value(24));
    h.maker = textOf(q.value(25));
    h.returnNote = q.value(26).toInt() != 0;
    h.stage = textOf(q.value(27));
    h.offsetWanted = q.value(28).toInt() != 0;
    h.offset = q.value(29).toDouble();
    h.paidOnDelivery = q.value(30).toInt() != 0;
}

ReceiptLine readLine(const QSqlQuery& q)
{
    ReceiptLine l;
    l.category = textOf(q.value(11));
    l.category2 = textOf(q.value(12));
    l.name = textOf(q.value(13));
    l.spec = textOf(q.value(14));
    l.unit = textOf(q.value(15));
    l.qty = q.value(16).toDouble();
    l.price = q.value(17).toDouble();
    l.amount = q.value(18).toDouble();
    l.warehouse = textOf(q.value(19));
    l.loads = q.value(20).toDouble();
    l.plate = textOf(q.value(21));
    l.loadWeight = q.value(22).isNull() ? QVariant() : QVariant(q.value(22).toDouble());
    return l;
}

// The stored lines of a note, as stock lines of `op`.
bool storedStockLines(Db& db, const QString& number, StockOp op, QList<StockLine>& out)
{
    return db.forEach(QStringLiteral("select 类别, 类别2, 品名, 规格, 单位, 总量, 库房名称, 单价, 金额 from 材料入库表 "
                                     "where 编号 = ? order by 行号"),
                      {number.trimmed()}, [&](const QSqlQuery& q) {
                          StockLine l;
                          l.op = op;
                          l.category = textOf(q.value(0));
                          l.subCategory = textOf(q.value(1));
                          l.name = textOf(q.value(2));
                          l.spec = textOf(q.value(3));
                          l.unit = textOf(q.value(4));
                          l.quantity = q.value(5).toDouble();
                          l.warehouse = textOf(q.value(6));
                          l.unitPrice = q.value(7).toDouble();
                          l.amount = q.value(8).toDouble();
                          out << l;
                      });
}

// Takes the stored lines out of stock; a stock row gone since is noted, not refused.
bool reverseStoredStock(Db& db, const QString& number, StockNotes& notes)
{
    QList<StockLine> lines;
    if (!storedStockLines(db, number, StockOp::Issue, lines))
        return false;
    for (StockLine& l : lines)
        l.ifMissing = MissingStockRow::Notice;
    return postStockLines(db, StockKey::WithLb2, lines, notes);
}

bool deleteFlowRows(Db& db, const QString& number)
{
    return db.exec(QStringLiteral("delete from 资金流水表 where 单据编号 = ?"), {number.trimmed()}) >= 0;
}

// The site's material control flow (3 warns, 4 refuses), 0 when it has none.
int controlFlowOf(Db& db, const QString& site)
{
    return db.firstValue(QStringLiteral("select 材料控制流程 from 工地名称 where 工地名称 = ?"), {site.trimmed()}).toInt();
}

std::optional<int> warehouseNumber(Db& db, const QString& name)
{
    const QVariant v = db.firstValue(QStringLiteral("select 编号 from 库房信息表 where 名称 = ?"), {name.trimmed()});
    if (isNothing(v))
        return std::nullopt;
    return v.toInt();
}

} // namespace

const DocumentKind& receiptKind()
{
    static const DocumentKind kind =
        DocumentKind::of(*auditKindByIndex(kReceiptKindIndex), kReceiptPrefix, QStringLiteral("行号"));
    return kind;
}

void registerReceiptRules()
{
    AuditRules rules;
    rules.onEffective = [](Db& db, const DocRef& ref) { return bookReceiptFlow(db, ref.key, true, false); };
    rules.onWithdrawn = [](Db& db, const DocRef& ref, bool) { return deleteFlowRows(db, ref.key); };
    registerAuditRules(kReceiptKindIndex, rules);
}

std::optional<StoredReceipt> LoadReceipt(Db& db, const QString& number)
{
    StoredReceipt note;
    bool any = false;
    const bool ok = db.forEach(QStringLiteral("select ") + kLineColumns +
                                   QStringLiteral(" from 材料入库表 where 编号 = ? order by 行号"),
                               {number.trimmed()}, [&](const QSqlQuery& q) {
                                   if (!any) {
                                       readHeader(q, note.header);
                                       note.state = q.value(31).toInt();
                                       note.level = q.value(32).toInt();
                                       note.settled = q.value(33);
                                       any = true;
                                   }
                                   note.lines << readLine(q);
                               });
    if (!ok || !any)
        return std::nullopt;
    return note;
}

bool WriteReceiptRows(Db& db, const QString& number, const ReceiptHeader& h, const QList<ReceiptLine>& lines,
                      const AuditStart& audit)
{
    // A supplier name never keeps a line break.
    QString supplier = h.supplier;
    supplier.remove(QStringLiteral("\r\n"));
    QList<QVariantList> rows;
    rows.reserve(lines.size());
    for (const ReceiptLine& l : lines) {
        rows << QVariantList{number,
                             stored(h.originalNo),
                             stored(h.site),
                             stored(h.date),
                             stored(supplier),
                             stored(h.planNo),
                             stored(h.contractNo),
                             stored(h.paidFlag),
                             stored(h.payMode),
                             stored(h.bank),
                             stored(h.bankAccount),
                             stored(l.category),
                             stored(l.category2),
                             stored(l.name),
                             stored(l.spec),
                             stored(l.unit),
                             round15(l.qty),
                             round15(l.price),
                             fenRounded(l.amount),
                             stored(l.warehouse),
                             round15(l.loads),
                             stored(l.plate),
                             l.loadWeight.isNull() ? QVariant() : QVariant(round15(l.loadWeight.toDouble())),
                             stored(h.remark),
                             stored(h.buyer),
                             stored(h.maker),
                             h.returnNote ? 1 : 0,
                             stored(h.stage),
                             h.offsetWanted ? 1 : 0,
                             fenRounded(h.offset),
                             h.paidOnDelivery ? 1 : 0};
    }
    return insertDocumentRows(
        db, receiptKind(),
        {QStringLiteral("编号"), QStringLiteral("原始单号"), QStringLiteral("工地名称"), QStringLiteral("日期"),
         QStringLiteral("姓名"), QStringLiteral("计划编号"), QStringLiteral("合同编号"), QStringLiteral("付款标志"),
         QStringLiteral("付款方式"), QStringLiteral("银行"), QStringLiteral("银行帐号"), QStringLiteral("类别"),
         QStringLiteral("类别2"), QStringLiteral("品名"), QStringLiteral("规格"), QStringLiteral("单位"),
         QStringLiteral("总量"), QStringLiteral("单价"), QStringLiteral("金额"), QStringLiteral("库房名称"),
         QStringLiteral("数量"), QStringLiteral("车牌号"), QStringLiteral("吨位"), QStringLiteral("备注"),
         QStringLiteral("采购人"), QStringLiteral("制单人"), QStringLiteral("退货标志"), QStringLiteral("进度标志"),
         QStringLiteral("冲销标志"), QStringLiteral("冲销金额"), QStringLiteral("现付标志")},
        rows, audit);
}

QList<StockLine> receiptStockLines(const QList<ReceiptLine>& lines)
{
    QList<StockLine> out;
    for (const ReceiptLine& l : lines) {
        StockLine s;
        s.op = StockOp::Receive;
        s.category = l.category.trimmed();
        s.subCategory = l.category2.trimmed();
        s.name = l.name.trimmed();
        s.spec = l.spec.trimmed();
        s.unit = l.unit.trimmed();
        s.warehouse = l.warehouse.trimmed();
        s.quantity = round15(l.qty);
        s.unitPrice = round15(l.price);
        s.amount = fenRounded(l.amount);
        s.recomputeAverage = true;
        out << s;
    }
    return out;
}

qint64 largestOffsetCents(Db& db, const QString& site, const QString& buyer, const QString& number)
{
    return purchaseOffsetLeftCents(db, kReceiptTable, site, buyer, number);
}

QString auditFlowMemo(const ReceiptHeader& h, qint64 totalCents)
{
    return h.site + QStringLiteral("：") + h.buyer + QStringLiteral("从") + h.supplier.trimmed() +
           QStringLiteral("采购材料(") + h.payMode.trimmed() + plainNumber(centsToYuan(totalCents)) +
           QStringLiteral("元 其中冲销") + plainNumber(h.offset) + QStringLiteral("元)");
}

QString saveFlowMemo(const ReceiptHeader& h, qint64 totalCents, bool isNew)
{
    return h.site + (isNew ? QStringLiteral(":") : QStringLiteral("：")) + h.buyer + QStringLiteral(" 从") +
           h.supplier.trimmed() + QStringLiteral("采购材料(") + h.payMode.trimmed() +
           plainNumber(centsToYuan(totalCents)) + QStringLiteral("元 其中冲销") + plainNumber(h.offset) +
           QStringLiteral(")");
}

bool bookReceiptFlow(Db& db, const QString& number, bool auditMemo, bool isNew)
{
    if (!deleteFlowRows(db, number))
        return false;
    const auto note = LoadReceipt(db, number);
    if (!note)
        return false;
    const ReceiptHeader& h = note->header;
    if (h.paidFlag.trimmed() == kUnpaid)
        return true;
    qint64 total = 0;
    if (!db.forEach(QStringLiteral("select ") + dialect::centsOf(QStringLiteral("金额")) +
                        QStringLiteral(" from 材料入库表 where 编号 = ?"),
                    {number.trimmed()}, [&](const QSqlQuery& q) { total += q.value(0).toLongLong(); }))
        return false;
    const qint64 paid = total - toCents(h.offset);
    const QString memo = auditMemo ? auditFlowMemo(h, total) : saveFlowMemo(h, total, isNew);
    return db.exec(QStringLiteral("insert into 资金流水表 (日期, 摘要, 贷方金额, 交易方式, 单据编号, 借方金额, 银行帐号, "
                                  "工地名称) values (?, ?, ?, ?, ?, 0, ?, ?)"),
                   {h.date.trimmed(), memo, centsToYuan(paid), h.payMode.trimmed(), number.trimmed(),
                    h.bankAccount.trimmed(), h.site.trimmed()}) == 1;
}

bool prepareReceiptSave(Db& db, const Session& session, Prompt& prompt, ReceiptSave& save)
{
    if (!session.isSuperUser() && !session.sites.contains(save.header.site.trimmed())) {
        prompt.message(kNoSiteRight);
        return false;
    }
    for (const ReceiptLine& l : save.lines) {
        const auto wh = warehouseNumber(db, l.warehouse);
        if (wh && !session.isSuperUser() && !session.warehouses.contains(*wh)) {
            prompt.message(kNoWarehouseRight);
            return false;
        }
    }
    QList<StockLine> stock = receiptStockLines(save.lines);
    if (!PrepareStockLines(db, prompt, StockKey::WithLb2, stock, session.canAddCl))
        return false;
    save.ifMissing.clear();
    for (const StockLine& s : stock)
        save.ifMissing << s.ifMissing;
    return true;
}

ReceiptSaveResult saveReceipt(AuditEngine& engine, const ReceiptSave& save)
{
    ReceiptSaveResult result;
    QString refusal;
    DocumentSave doc;
    doc.kind = &receiptKind();
    doc.isNew = save.isNew;
    doc.key = save.header.number;
    doc.site = save.header.site;
    doc.today = save.today;
    doc.loadedFingerprint = save.loadedFingerprint;
    doc.writeRows = [&](Db& db, const QString& key, const AuditStart& audit) {
        return WriteReceiptRows(db, key, save.header, save.lines, audit);
    };
    doc.unpostAtSave = [&](Db& db, const DocRef& ref) { return reverseStoredStock(db, ref.key, result.stock); };
    doc.postAtSave = [&](Db& db, const DocRef& ref) {
        QList<StockLine> lines;
        if (!storedStockLines(db, ref.key, StockOp::Receive, lines))
            return false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            lines[i].recomputeAverage = true;
            lines[i].ifMissing = i < save.ifMissing.size() ? save.ifMissing[i] : MissingStockRow::Refuse;
        }
        if (!postStockLines(db, StockKey::WithLb2, lines, result.stock)) {
            refusal = kStockFailed;
            return false;
        }
        const int flow = controlFlowOf(db, ref.site);
        if (flow == 3 || flow == 4) {
            const BudgetGate gate = gateStoredLines(db, ref.key, ref.site, save.isNew);
            if (!gate.ok)
                return false;
            if (flow == 4 && !gate.over.isEmpty()) {
                refusal = gate.over.first();
                return false;
            }
            // A new note's lines were held against the budget by the checks before the save.
            if (!save.isNew)
                result.budgetMessages = gate.over;
        }
        if (save.header.paidFlag.trimmed() == kPaid) {
            if (!dialect::lockForTransaction(db, purchaseOffsetLock(ref.site, save.header.buyer)))
                return false;
            if (toCents(save.header.offset) > largestOffsetCents(db, ref.site, save.header.buyer, ref.key)) {
                refusal = kOffsetTooLarge;
                return false;
            }
        }
        return true;
    };
    doc.effectiveAtSave = [&](Db& db, const DocRef& ref) { return bookReceiptFlow(db, ref.key, false, save.isNew); };

    result.outcome = saveDocument(engine, doc);
    if (result.outcome.status == DocumentOutcome::Status::NoNumber)
        result.message = kNoReceiptNumber;
    else if (!result.outcome.ok())
        result.message = refusal.isEmpty() ? result.outcome.message : refusal;
    return result;
}

ReceiptDeleteResult deleteReceipt(AuditEngine& engine, const QString& number, const QByteArray& loadedFingerprint)
{
    ReceiptDeleteResult result;
    result.outcome = deleteDocument(engine, receiptKind(), number, std::nullopt, loadedFingerprint,
                                    [&](Db& db, const DocRef& ref) { return reverseStoredStock(db, ref.key, result.stock); });
    return result;
}

QStringList receiptListRow(const StoredReceipt& note)
{
    const ReceiptHeader& h = note.header;
    return {h.number,
            h.supplier,
            h.date,
            h.paidFlag,
            h.site,
            h.buyer,
            h.maker,
            h.remark,
            h.planNo,
            h.payMode,
            h.bank,
            h.bankAccount,
            h.contractNo,
            note.settled.isNull() ? QString() : note.settled.toString(),
            h.originalNo,
            h.stage,
            QString::number(h.offsetWanted ? 1 : 0),
            plainNumber(h.offset),
            QString::number(h.paidOnDelivery ? 1 : 0)};
}

} // namespace yq::receipts
