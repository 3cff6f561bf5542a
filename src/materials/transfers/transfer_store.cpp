#include "materials/transfers/transfer_store.h"

#include "db/db.h"
#include "documents/audit_kinds.h"
#include "seams/prompt.h"
#include "session/scopes.h"
#include "session/session.h"
#include "util/money.h"
#include "util/numbers.h"
#include "util/stored_text.h"

#include <QSet>
#include <QSqlQuery>

namespace yq::transfers {

namespace {

constexpr int kTransferKindIndex = 8;

const QString kHeaderColumns = QStringLiteral(
    "编号, 日期, 调出库房名称, 调出工地名称, 调入库房名称, 调入工地名称, 制单人, 备注, 调拨人, 提货人");
const QString kLineColumns = QStringLiteral("类别, 类别2, 品名, 规格, 单位, 数量, 单价, 金额");

QString lineKey(const QString& category, const QString& name, const QString& spec)
{
    return category.trimmed() + QChar(0x1f) + name.trimmed() + QChar(0x1f) + spec.trimmed();
}

TransferLine lineOf(const QSqlQuery& q, int first)
{
    TransferLine l;
    l.category = textOf(q.value(first));
    l.category2 = textOf(q.value(first + 1));
    l.name = textOf(q.value(first + 2));
    l.spec = textOf(q.value(first + 3));
    l.unit = textOf(q.value(first + 4));
    l.qty = q.value(first + 5).toDouble();
    l.price = q.value(first + 6).toDouble();
    l.amount = q.value(first + 7).toDouble();
    return l;
}

StockLine stockLineOf(const TransferLine& l, StockOp op, const QString& warehouse)
{
    StockLine s;
    s.op = op;
    s.category = l.category;
    s.subCategory = l.category2;
    s.name = l.name;
    s.spec = l.spec;
    s.unit = l.unit;
    s.warehouse = warehouse;
    s.quantity = l.qty;
    s.unitPrice = l.price;
    s.amount = l.amount;
    return s;
}

bool warehouseKnown(Db& db, const QString& name, bool& known)
{
    const Rows row = db.rows(QStringLiteral("select 编号 from 库房信息表 where 名称 = ?"), {name.trimmed()});
    known = !row.empty();
    return row.ok;
}

} // namespace

const DocumentKind& transferKind()
{
    static const DocumentKind kind =
        DocumentKind::of(*auditKindByIndex(kTransferKindIndex), kTransferPrefix, QStringLiteral("行号"));
    return kind;
}

bool prepareTransferSave(Db& db, Prompt& prompt, const Session& session, const TransferNote& note,
                         TransferPlan& plan)
{
    plan = {};
    const TransferHeader& h = note.header;
    if (!session.sites.contains(h.fromSite.trimmed())) {
        prompt.message(kNoSiteRight);
        return false;
    }
    const QVariant no = db.firstValue(QStringLiteral("select 编号 from 库房信息表 where 名称 = ?"),
                                      {h.fromWarehouse.trimmed()});
    // An unknown warehouse is reported by the stock check below.
    if (!no.isNull() && !session.warehouses.contains(no.toInt())) {
        prompt.message(kNoWarehouseRight);
        return false;
    }
    QList<StockLine> source;
    QList<StockLine> target;
    for (const TransferLine& l : note.lines) {
        source << stockLineOf(l, StockOp::Issue, h.fromWarehouse.trimmed());
        target << stockLineOf(l, StockOp::Receive, h.toWarehouse.trimmed());
    }
    if (!PrepareStockLines(db, prompt, StockKey::Plain, source, false))
        return false;
    if (!PrepareStockLines(db, prompt, StockKey::Plain, target, true))
        return false;
    for (const StockLine& s : target) {
        if (s.ifMissing == MissingStockRow::Skip) {
            prompt.message(kCreateStockRowFailed);
            return false;
        }
        plan.targetRows.insert(lineKey(s.category, s.name, s.spec), s.ifMissing);
    }
    return true;
}

bool postTransferStock(Db& db, const QString& key, const TransferPlan& plan, StockNotes& notes)
{
    const std::optional<TransferNote> stored = loadTransfer(db, key);
    if (!stored) {
        notes.error = QStringLiteral("数据表更新失败！");
        return false;
    }
    QList<StockLine> lines;
    for (const TransferLine& l : stored->lines) {
        lines << stockLineOf(l, StockOp::Issue, stored->header.fromWarehouse);
        StockLine in = stockLineOf(l, StockOp::Receive, stored->header.toWarehouse);
        in.ifMissing = plan.targetRows.value(lineKey(l.category, l.name, l.spec), MissingStockRow::Refuse);
        lines << in;
    }
    return postStockLines(db, StockKey::Plain, lines, notes);
}

bool reverseTransferStock(Db& db, const QString& key, StockNotes& notes)
{
    const std::optional<TransferNote> stored = loadTransfer(db, key);
    if (!stored)
        return true; // nothing stored, nothing to give back
    bool fromKnown = false;
    bool toKnown = false;
    if (!warehouseKnown(db, stored->header.fromWarehouse, fromKnown) ||
        !warehouseKnown(db, stored->header.toWarehouse, toKnown)) {
        notes.error = QStringLiteral("数据表更新失败！");
        return false;
    }
    for (const auto& [known, name] : {std::pair{fromKnown, stored->header.fromWarehouse},
                                      std::pair{toKnown, stored->header.toWarehouse}})
        if (!known)
            notes.warnings << QStringLiteral("库房‘%1’已不存在，该库房的库存没有调整！").arg(name.trimmed());
    QList<StockLine> lines;
    for (const TransferLine& l : stored->lines) {
        if (fromKnown) {
            StockLine back = stockLineOf(l, StockOp::Receive, stored->header.fromWarehouse);
            back.recomputeAverage = true;
            back.ifMissing = MissingStockRow::Notice;
            lines << back;
        }
        if (toKnown) {
            StockLine out = stockLineOf(l, StockOp::Issue, stored->header.toWarehouse);
            out.ifMissing = MissingStockRow::Notice;
            lines << out;
        }
    }
    return postStockLines(db, StockKey::Plain, lines, notes);
}

namespace {

bool writeTransferRows(Db& db, const QString& key, const TransferNote& note, const AuditStart& audit)
{
    const TransferHeader& h = note.header;
    QList<QVariantList> rows;
    rows.reserve(note.lines.size());
    for (const TransferLine& l : note.lines)
        rows << QVariantList{key,
                             h.date.trimmed(),
                             h.fromWarehouse.trimmed(),
                             h.fromSite.trimmed(),
                             h.toWarehouse.trimmed(),
                             h.toSite.trimmed(),
                             notNull(h.mover.trimmed()),
                             notNull(h.collector.trimmed()),
                             h.maker.trimmed(),
                             notNull(h.remark.trimmed()),
                             notNull(l.category.trimmed()),
                             notNull(l.category2.trimmed()),
                             notNull(l.name.trimmed()),
                             notNull(l.spec.trimmed()),
                             notNull(l.unit.trimmed()),
                             round15(l.qty),
                             round15(l.price),
                             fenRounded(l.amount)};
    return insertDocumentRows(
        db, transferKind(),
        {QStringLiteral("编号"), QStringLiteral("日期"), QStringLiteral("调出库房名称"), QStringLiteral("调出工地名称"),
         QStringLiteral("调入库房名称"), QStringLiteral("调入工地名称"), QStringLiteral("调拨人"),
         QStringLiteral("提货人"), QStringLiteral("制单人"), QStringLiteral("备注"), QStringLiteral("类别"),
         QStringLiteral("类别2"), QStringLiteral("品名"), QStringLiteral("规格"), QStringLiteral("单位"),
         QStringLiteral("数量"), QStringLiteral("单价"), QStringLiteral("金额")},
        rows, audit);
}

} // namespace

TransferChange saveTransfer(AuditEngine& engine, const TransferNote& note, bool isNew,
                            const QByteArray& loadedFingerprint, const QDate& today, const TransferPlan& plan)
{
    TransferChange change;
    DocumentSave save;
    save.kind = &transferKind();
    save.isNew = isNew;
    save.key = note.header.number;
    save.site = note.header.fromSite.trimmed();
    save.today = today;
    save.loadedFingerprint = loadedFingerprint;
    save.writeRows = [&note](Db& db, const QString& key, const AuditStart& audit) {
        return writeTransferRows(db, key, note, audit);
    };
    save.postAtSave = [&change, &plan](Db& db, const DocRef& ref) {
        return postTransferStock(db, ref.key, plan, change.notes);
    };
    save.unpostAtSave = [&change](Db& db, const DocRef& ref) {
        return reverseTransferStock(db, ref.key, change.notes);
    };
    change.outcome = saveDocument(engine, save);
    return change;
}

TransferChange deleteTransfer(AuditEngine& engine, const QString& key, const QByteArray& loadedFingerprint)
{
    TransferChange change;
    change.outcome = deleteDocument(engine, transferKind(), key, std::nullopt, loadedFingerprint,
                                    [&change](Db& db, const DocRef& ref) {
                                        return reverseTransferStock(db, ref.key, change.notes);
                                    });
    return change;
}

std::optional<TransferNote> loadTransfer(Db& db, const QString& key)
{
    TransferNote note;
    bool any = false;
    const bool ok = db.forEach(QStringLiteral("select %1, %2 from 材料调拨表 where 编号 = ? order by 行号")
                                   .arg(kHeaderColumns, kLineColumns),
                               {key.trimmed()}, [&](const QSqlQuery& q) {
                                   if (!any) {
                                       QString v[10];
                                       for (int i = 0; i < 10; ++i)
                                           v[i] = textOf(q.value(i));
                                       note.header = {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]};
                                       any = true;
                                   }
                                   note.lines << lineOf(q, 10);
                               });
    if (!ok || !any)
        return std::nullopt;
    return note;
}

QString transferListColumns()
{
    return QStringLiteral("编号, 日期, 调出库房名称, 调出工地名称, 调入库房名称, 调入工地名称, 调拨人, 提货人, 制单人, 备注, "
                          "状态, 级别, 审核状态, 审核人, 审核日期, 审核意见, 审核状态2, 审核人2, 审核日期2, 审核意见2, "
                          "审核状态3, 审核人3, 审核日期3, 审核意见3, 审核状态4, 审核人4, 审核日期4, 审核意见4, "
                          "审核状态5, 审核人5, 审核日期5, 审核意见5, 审核状态6, 审核人6, 审核日期6, 审核意见6");
}

QList<QStringList> transferListRows(Db& db, const QString& key)
{
    QList<QStringList> rows;
    db.forEach(QStringLiteral("select distinct %1 from 材料调拨表 where 编号 = ?").arg(transferListColumns()),
               {key.trimmed()}, [&](const QSqlQuery& q) {
                   QStringList row;
                   for (int i = 0; i < 36; ++i)
                       row << textOf(q.value(i));
                   rows << row;
               });
    return rows.mid(0, 1);
}

} // namespace yq::transfers
