#include "materials/issues/issue_store.h"

#include "db/db.h"
#include "db/identifiers.h"
#include "documents/audit_kinds.h"
#include "seams/prompt.h"
#include "session/session.h"
#include "util/money.h"
#include "util/numbers.h"
#include "util/stored_text.h"

#include <QSet>
#include <QSqlQuery>

namespace yq::issues {

namespace {

constexpr int kIssueKindIndex = 5;

// The columns every line note repeats on its rows, in the order they are written.
const QStringList kNoteColumns = {
    QStringLiteral("编号"),     QStringLiteral("日期"),       QStringLiteral("工地名称"), QStringLiteral("承包商名称"),
    QStringLiteral("进度标志"), QStringLiteral("提货人姓名"), QStringLiteral("备注"),     QStringLiteral("制单人"),
    QStringLiteral("库房名称"), QStringLiteral("类别"),       QStringLiteral("类别2"),    QStringLiteral("品名"),
    QStringLiteral("规格"),     QStringLiteral("单位"),       QStringLiteral("总量"),     QStringLiteral("单价"),
    QStringLiteral("金额")};

// The kinds' tables come from fixed kinds; checked all the same before they
// are spliced.
bool safeTable(const DocumentKind& kind)
{
    return isSafeIdentifier(kind.table) && isSafeIdentifier(kind.lineColumn);
}

QString lineSelect(const DocumentKind& kind)
{
    return QStringLiteral("select 库房名称, 类别, 类别2, 品名, 规格, 单位, 总量, 单价, 金额 from %1 where 编号 = ? "
                          "order by %2")
        .arg(kind.table, kind.lineColumn);
}

IssueLine lineOf(const QSqlQuery& q, int first)
{
    IssueLine l;
    l.warehouse = textOf(q.value(first));
    l.category = textOf(q.value(first + 1));
    l.category2 = textOf(q.value(first + 2));
    l.name = textOf(q.value(first + 3));
    l.spec = textOf(q.value(first + 4));
    l.unit = textOf(q.value(first + 5));
    l.qty = q.value(first + 6).toDouble();
    l.price = q.value(first + 7).toDouble();
    l.amount = q.value(first + 8).toDouble();
    return l;
}

StockLine stockLineOf(const IssueLine& l, StockOp op)
{
    StockLine s;
    s.op = op;
    s.category = l.category;
    s.subCategory = l.category2;
    s.name = l.name;
    s.spec = l.spec;
    s.unit = l.unit;
    s.warehouse = l.warehouse;
    s.quantity = l.qty;
    s.amount = l.amount;
    return s;
}

// The stored lines as stock postings; nullopt when they can't be read.
std::optional<QList<StockLine>> storedStockLines(Db& db, const DocumentKind& kind, const QString& key, StockOp op,
                                                 MissingStockRow ifMissing)
{
    if (!safeTable(kind))
        return std::nullopt;
    QList<StockLine> lines;
    const bool ok = db.forEach(lineSelect(kind), {key.trimmed()}, [&](const QSqlQuery& q) {
        StockLine s = stockLineOf(lineOf(q, 0), op);
        s.ifMissing = ifMissing;
        lines << s;
    });
    if (!ok)
        return std::nullopt;
    return lines;
}

} // namespace

bool postStoredNote(Db& db, const DocumentKind& kind, const QString& key, StockOp op, MissingStockRow ifMissing,
                    StockNotes& notes)
{
    const auto lines = storedStockLines(db, kind, key, op, ifMissing);
    if (!lines) {
        notes.error = QStringLiteral("数据表更新失败！");
        return false;
    }
    return postStockLines(db, StockKey::WithLb2, *lines, notes);
}

const DocumentKind& issueKind()
{
    static const DocumentKind kind =
        DocumentKind::of(*auditKindByIndex(kIssueKindIndex), kIssuePrefix, QStringLiteral("行号"));
    return kind;
}

bool prepareIssueSave(Db& db, Prompt& prompt, const Session& session, const IssueNote& note)
{
    if (!session.sites.contains(note.header.site.trimmed())) {
        prompt.message(kNoSiteRight);
        return false;
    }
    QSet<QString> seen;
    for (const IssueLine& l : note.lines) {
        const QString name = l.warehouse.trimmed();
        if (seen.contains(name))
            continue;
        seen.insert(name);
        const QVariant no = db.firstValue(QStringLiteral("select 编号 from 库房信息表 where 名称 = ?"), {name});
        // An unknown warehouse is reported by the stock check below.
        if (!no.isNull() && !session.warehouses.contains(no.toInt())) {
            prompt.message(kNoWarehouseRight);
            return false;
        }
    }
    QList<StockLine> lines;
    for (const IssueLine& l : note.lines)
        lines << stockLineOf(l, StockOp::Issue);
    return PrepareStockLines(db, prompt, StockKey::WithLb2, lines, false);
}

bool writeIssueRows(Db& db, const QString& key, const IssueNote& note, const AuditStart& audit)
{
    return writeNoteRows(db, issueKind(), key, note, audit);
}

bool writeNoteRows(Db& db, const DocumentKind& kind, const QString& key, const IssueNote& note,
                   const AuditStart& audit)
{
    const IssueHeader& h = note.header;
    QList<QVariantList> rows;
    rows.reserve(note.lines.size());
    for (const IssueLine& l : note.lines)
        rows << QVariantList{key,
                             h.date.trimmed(),
                             h.site.trimmed(),
                             h.unit.trimmed(),
                             notNull(h.stage.trimmed()),
                             h.picker.trimmed(),
                             notNull(h.remark.trimmed()),
                             h.maker.trimmed(),
                             l.warehouse.trimmed(),
                             notNull(l.category.trimmed()),
                             notNull(l.category2.trimmed()),
                             notNull(l.name.trimmed()),
                             notNull(l.spec.trimmed()),
                             notNull(l.unit.trimmed()),
                             round15(l.qty),
                             round15(l.price),
                             fenRounded(l.amount)};
    return insertDocumentRows(db, kind, kNoteColumns, rows, audit);
}

bool postIssueStock(Db& db, const QString& key, StockNotes& notes)
{
    return postStoredNote(db, issueKind(), key, StockOp::Issue, MissingStockRow::Refuse, notes);
}

bool reverseIssueStock(Db& db, const QString& key, StockNotes& notes)
{
    return postStoredNote(db, issueKind(), key, StockOp::Receive, MissingStockRow::Notice, notes);
}

const LineNoteStore& issueStore()
{
    static const LineNoteStore store{&issueKind, StockOp::Issue, StockOp::Receive};
    return store;
}

IssueChange saveIssueNote(AuditEngine& engine, const IssueNote& note, bool isNew, const QByteArray& loadedFingerprint,
                          const QDate& today)
{
    return saveLineNote(engine, issueStore(), note, isNew, loadedFingerprint, today);
}

IssueChange saveLineNote(AuditEngine& engine, const LineNoteStore& store, const IssueNote& note, bool isNew,
                         const QByteArray& loadedFingerprint, const QDate& today)
{
    IssueChange change;
    DocumentSave save;
    save.kind = &store.kind();
    save.isNew = isNew;
    save.key = note.header.number;
    save.site = note.header.site.trimmed();
    save.today = today;
    save.loadedFingerprint = loadedFingerprint;
    save.writeRows = [&note, &store](Db& db, const QString& key, const AuditStart& audit) {
        return writeNoteRows(db, store.kind(), key, note, audit);
    };
    save.postAtSave = [&change, &store](Db& db, const DocRef& ref) { return store.post(db, ref.key, change.notes); };
    save.unpostAtSave = [&change, &store](Db& db, const DocRef& ref) {
        return store.reverse(db, ref.key, change.notes);
    };
    change.outcome = saveDocument(engine, save);
    return change;
}

IssueChange deleteIssueNote(AuditEngine& engine, const QString& key, const QByteArray& loadedFingerprint)
{
    return deleteLineNote(engine, issueStore(), key, loadedFingerprint);
}

IssueChange deleteLineNote(AuditEngine& engine, const LineNoteStore& store, const QString& key,
                           const QByteArray& loadedFingerprint)
{
    IssueChange change;
    change.outcome = deleteDocument(engine, store.kind(), key, std::nullopt, loadedFingerprint,
                                    [&change, &store](Db& db, const DocRef& ref) {
                                        return store.reverse(db, ref.key, change.notes);
                                    });
    return change;
}

bool LineNoteStore::post(Db& db, const QString& key, StockNotes& notes) const
{
    return postStoredNote(db, kind(), key, postOp, MissingStockRow::Refuse, notes);
}

bool LineNoteStore::reverse(Db& db, const QString& key, StockNotes& notes) const
{
    return postStoredNote(db, kind(), key, reverseOp, MissingStockRow::Notice, notes);
}

std::optional<IssueNote> loadIssueNote(Db& db, const QString& key)
{
    return loadLineNote(db, issueKind(), key);
}

std::optional<IssueNote> loadLineNote(Db& db, const DocumentKind& kind, const QString& key)
{
    if (!safeTable(kind))
        return std::nullopt;
    IssueNote note;
    bool any = false;
    const bool ok = db.forEach(
        QStringLiteral("select 编号, 日期, 工地名称, 承包商名称, 进度标志, 提货人姓名, 备注, 制单人, 库房名称, 类别, 类别2, "
                       "品名, 规格, 单位, 总量, 单价, 金额 from %1 where 编号 = ? order by %2")
            .arg(kind.table, kind.lineColumn),
        {key.trimmed()}, [&](const QSqlQuery& q) {
            if (!any) {
                note.header = {textOf(q.value(0)), textOf(q.value(1)), textOf(q.value(2)), textOf(q.value(3)),
                               textOf(q.value(4)), textOf(q.value(5)), textOf(q.value(6)), textOf(q.value(7))};
                any = true;
            }
            note.lines << lineOf(q, 8);
        });
    if (!ok || !any)
        return std::nullopt;
    return note;
}

QList<QStringList> issueListRows(Db& db, const QString& key)
{
    return noteListRows(db, issueKind(), key);
}

QList<QStringList> noteListRows(Db& db, const DocumentKind& kind, const QString& key)
{
    QList<QStringList> rows;
    if (!safeTable(kind))
        return rows;
    db.forEach(QStringLiteral("select distinct 编号, 工地名称, 承包商名称, 日期, 提货人姓名, 制单人, 备注, 进度标志 "
                              "from %1 where 编号 = ?")
                   .arg(kind.table),
               {key.trimmed()}, [&](const QSqlQuery& q) {
                   QStringList row;
                   for (int i = 0; i < 8; ++i)
                       row << textOf(q.value(i));
                   rows << row;
               });
    return rows;
}

} // namespace yq::issues
