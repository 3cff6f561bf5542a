#include "materials/rentals/rental_store.h"

#include "db/db.h"
#include "documents/audit_kinds.h"
#include "util/date_text.h"
#include "util/numbers.h"
#include "util/stored_text.h"

#include <QSqlQuery>

namespace yq::rentals {

namespace {

constexpr int kRentalKindIndex = 6;

// A stored row as the stock sees it.
struct StoredLine {
    QString type;
    RentalLine line;
};

std::optional<QList<StoredLine>> storedLines(Db& db, const QString& key)
{
    QList<StoredLine> out;
    const bool ok = db.forEach(
        QStringLiteral("select 业务类型, 类别2, 品名, 规格, 单位, 数量, 总量, 日租金, 库房名称 from 租赁明细表 where 编号 = ? "
                       "order by ID"),
        {key.trimmed()}, [&](const QSqlQuery& q) {
            out << StoredLine{textOf(q.value(0)).trimmed(),
                              {textOf(q.value(1)), textOf(q.value(2)), textOf(q.value(3)), textOf(q.value(4)),
                               q.value(5).toDouble(), q.value(6).toDouble(), q.value(7).toDouble(),
                               textOf(q.value(8))}};
        });
    if (!ok)
        return std::nullopt;
    return out;
}

StockLine stockLineOf(const RentalLine& l, StockOp op)
{
    StockLine s;
    s.op = op;
    s.category = kRentalStock;
    s.subCategory = l.category2;
    s.name = l.name;
    s.spec = l.spec;
    s.unit = l.unit;
    s.warehouse = l.warehouse;
    s.quantity = l.total;
    return s;
}

bool sameRow(const StockLine& a, const StockLine& b)
{
    return a.subCategory.trimmed() == b.subCategory.trimmed() && a.name.trimmed() == b.name.trimmed() &&
           a.spec.trimmed() == b.spec.trimmed() && a.warehouse.trimmed() == b.warehouse.trimmed();
}

// Posts the stored lines by their 总量, with the answers the user gave
// before the transaction about missing stock rows.
bool postStored(Db& db, const QString& key, const QList<StockLine>& prepared, StockNotes& notes)
{
    const auto stored = storedLines(db, key);
    if (!stored) {
        notes.error = kStockFailed;
        return false;
    }
    QList<StockLine> lines;
    for (const StoredLine& s : *stored) {
        StockLine l = stockLineOf(s.line, s.type == kHireType ? StockOp::Receive : StockOp::Issue);
        for (const StockLine& p : prepared)
            if (sameRow(p, l)) {
                l.ifMissing = p.ifMissing;
                break;
            }
        lines << l;
    }
    return postStockLines(db, StockKey::WithLb2, lines, notes);
}

// Takes the stored lines back out of stock: 数量 only, by the plain key; a
// line whose warehouse or stock row has gone is passed over.
bool backOut(Db& db, const QString& key, StockNotes& notes)
{
    const auto stored = storedLines(db, key);
    if (!stored) {
        notes.error = kStockFailed;
        return false;
    }
    QList<StockLine> lines;
    for (const StoredLine& s : *stored) {
        if (s.type != kHireType && s.type != kReturnType)
            continue;
        const Rows known = db.rows(QStringLiteral("select 1 from 库房信息表 where 名称 = ?"), {s.line.warehouse.trimmed()});
        if (!known.ok) {
            notes.error = kStockFailed;
            return false;
        }
        if (known.empty())
            continue;
        StockLine l = stockLineOf(s.line, StockOp::ModifyReceipt);
        l.quantity = 0;
        l.previousQty = s.type == kHireType ? s.line.total : -s.line.total;
        l.ifMissing = MissingStockRow::Skip;
        lines << l;
    }
    return postStockLines(db, StockKey::Plain, lines, notes);
}

bool writeRows(Db& db, const QString& key, const RentalNote& note, const QString& date, const AuditStart& audit)
{
    const RentalHeader& h = note.header;
    QList<QVariantList> rows;
    rows.reserve(note.lines.size());
    for (const RentalLine& l : note.lines)
        rows << QVariantList{key,
                             h.site.trimmed(),
                             date,
                             h.type.trimmed(),
                             h.lessor.trimmed(),
                             notNull(l.category2.trimmed()),
                             l.name.trimmed(),
                             notNull(l.spec.trimmed()),
                             notNull(l.unit.trimmed()),
                             round15(l.qty),
                             round15(l.total),
                             round15(l.dailyRent),
                             h.maker.trimmed(),
                             notNull(h.remark.trimmed()),
                             notNull(h.handler.trimmed()),
                             notNull(l.warehouse.trimmed()),
                             notNull(h.plan.trimmed()),
                             notNull(h.contract.trimmed())};
    return insertDocumentRows(db, rentalKind(),
                              {QStringLiteral("编号"), QStringLiteral("工地名称"), QStringLiteral("日期"),
                               QStringLiteral("业务类型"), QStringLiteral("姓名"), QStringLiteral("类别2"),
                               QStringLiteral("品名"), QStringLiteral("规格"), QStringLiteral("单位"),
                               QStringLiteral("数量"), QStringLiteral("总量"), QStringLiteral("日租金"),
                               QStringLiteral("制单人"), QStringLiteral("备注"), QStringLiteral("经办人"),
                               QStringLiteral("库房名称"), QStringLiteral("计划编号"), QStringLiteral("合同编号")},
                              rows, audit);
}

} // namespace

const DocumentKind& rentalKind()
{
    static const DocumentKind kind = DocumentKind::of(*auditKindByIndex(kRentalKindIndex), kRentalPrefix, QString());
    return kind;
}

std::optional<QList<StockLine>> prepareRentalSave(Db& db, Prompt& prompt, const RentalNote& note)
{
    QList<StockLine> lines;
    const StockOp op = note.header.type.trimmed() == kHireType ? StockOp::Receive : StockOp::Issue;
    for (const RentalLine& l : note.lines)
        lines << stockLineOf(l, op);
    if (!PrepareStockLines(db, prompt, StockKey::WithLb2, lines, true))
        return std::nullopt;
    return lines;
}

RentalChange SaveRentalNote(AuditEngine& engine, const RentalNote& note, bool isNew, const QByteArray& loadedFingerprint,
                            const QDate& today, const QList<StockLine>& prepared)
{
    RentalChange change;
    const QString date = storedDateText(note.header.date.trimmed());
    DocumentSave save;
    save.kind = &rentalKind();
    save.isNew = isNew;
    save.key = note.header.number;
    save.site = note.header.site.trimmed();
    save.today = today;
    save.loadedFingerprint = loadedFingerprint;
    save.writeRows = [&note, &date](Db& db, const QString& key, const AuditStart& audit) {
        return writeRows(db, key, note, date, audit);
    };
    save.postAtSave = [&change, &prepared](Db& db, const DocRef& ref) {
        return postStored(db, ref.key, prepared, change.notes);
    };
    save.unpostAtSave = [&change](Db& db, const DocRef& ref) { return backOut(db, ref.key, change.notes); };
    change.outcome = saveDocument(engine, save);
    return change;
}

RentalChange DeleteRentalNote(AuditEngine& engine, const QString& key, const QByteArray& loadedFingerprint)
{
    RentalChange change;
    change.outcome = deleteDocument(engine, rentalKind(), key, std::nullopt, loadedFingerprint,
                                    [&change](Db& db, const DocRef& ref) { return backOut(db, ref.key, change.notes); });
    return change;
}

std::optional<RentalNote> LoadRentalNote(Db& db, const QString& key)
{
    RentalNote note;
    bool any = false;
    const bool ok = db.forEach(
        QStringLiteral("select 编号, 工地名称, 姓名, 业务类型, 日期, 备注, 制单人, 经办人, 计划编号, 合同编号, 类别2, 品名, 规格, "
                       "单位, 数量, 总量, 日租金, 库房名称 from 租赁明细表 where 编号 = ? order by ID"),
        {key.trimmed()}, [&](const QSqlQuery& q) {
            if (!any) {
                note.header = {textOf(q.value(0)), textOf(q.value(1)), textOf(q.value(2)), textOf(q.value(3)),
                               textOf(q.value(4)), textOf(q.value(5)), textOf(q.value(6)), textOf(q.value(7)),
                               textOf(q.value(8)), textOf(q.value(9))};
                any = true;
            }
            note.lines << RentalLine{textOf(q.value(10)),   textOf(q.value(11)),  textOf(q.value(12)),
                                     textOf(q.value(13)),   q.value(14).toDouble(), q.value(15).toDouble(),
                                     q.value(16).toDouble(), textOf(q.value(17))};
        });
    if (!ok || !any)
        return std::nullopt;
    return note;
}

} // namespace yq::rentals
