#include "materials/stocktaking/stocktake_store.h"

#include "db/db.h"
#include "documents/document_kind.h"
#include "sheets/sheet_reader.h"
#include "util/date_text.h"
#include "util/numbers.h"
#include "util/stored_text.h"

#include <QSqlQuery>

#include <memory>

namespace yq::stocktaking {

namespace {

QString lineKey(const QString& name, const QString& spec)
{
    return name.trimmed() + QChar(0x1f) + spec.trimmed();
}

StockLine stockLineOf(const CountHeader& h, const CountLine& l)
{
    StockLine s;
    s.op = StockOp::SetCounted;
    s.category = h.category.trimmed();
    s.name = l.name.trimmed();
    s.spec = l.spec.trimmed();
    s.unit = l.unit.trimmed();
    s.warehouse = h.warehouse.trimmed();
    s.quantity = l.counted;
    return s;
}

bool writeCountRows(Db& db, const QString& key, const CountNote& n, const AuditStart& audit)
{
    const CountHeader& h = n.header;
    QList<QVariantList> rows;
    for (const CountLine& l : n.lines)
        rows << QVariantList{key,
                             storedDateText(h.date.trimmed()),
                             notNull(h.category.trimmed()),
                             notNull(l.name.trimmed()),
                             notNull(l.spec.trimmed()),
                             notNull(l.unit.trimmed()),
                             round15(l.bookQty),
                             round15(l.counted),
                             notNull(h.counter.trimmed()),
                             notNull(h.maker.trimmed()),
                             notNull(h.remark.trimmed()),
                             notNull(h.warehouse.trimmed())};
    return insertDocumentRows(db, countKind(),
                              {QStringLiteral("编号"), QStringLiteral("日期"), QStringLiteral("类别"),
                               QStringLiteral("品名"), QStringLiteral("规格"), QStringLiteral("单位"),
                               QStringLiteral("原数量"), QStringLiteral("现数量"), QStringLiteral("盘点人"),
                               QStringLiteral("制单人"), QStringLiteral("备注"), QStringLiteral("库房名称")},
                              rows, audit);
}

// What a re-save needs of the stored note before its rows go: its counts
// and whether the user made it.
struct StoredCounts {
    bool read = false;
    bool byUser = true;
    QHash<QString, double> counted;
};

} // namespace

QList<CountLine> linesOfGrid(const QList<QStringList>& rows)
{
    QList<CountLine> lines;
    for (const QStringList& r : rows) {
        if (r.value(ColName).trimmed().isEmpty())
            break;
        lines << CountLine{r.value(ColName).trimmed(), r.value(ColSpec).trimmed(), r.value(ColUnit).trimmed(),
                           leadingNumber(r.value(ColBookQty).trimmed()), leadingNumber(r.value(ColCounted).trimmed())};
    }
    return lines;
}

std::optional<CountRefusal> validateCount(const CountHeader& h, const QList<QStringList>& rows)
{
    if (h.category.trimmed().isEmpty())
        return CountRefusal{QStringLiteral("材料类别不能为空！"), QStringLiteral("CmbPD(0)")};
    if (h.counter.trimmed().isEmpty())
        return CountRefusal{QStringLiteral("盘点人不能为空！"), QStringLiteral("CmbPD(1)")};
    if (h.date.trimmed().isEmpty())
        return CountRefusal{QStringLiteral("入库日期不能为空！"), QStringLiteral("TxtRq")};
    if (storedDate(h.date.trimmed()).isEmpty())
        return CountRefusal{QStringLiteral("日期格式输入不正确，正确格式\r\n应为( ####-##-##)。"), QStringLiteral("TxtRq")};
    if (rows.isEmpty() || rows.first().value(ColName).isEmpty())
        return CountRefusal{QStringLiteral("入库明细必须顺序填写不能空行或隔行填写！"), {}};
    QHash<QString, int> seen;
    for (const QStringList& r : rows) {
        const QString name = r.value(ColName).trimmed();
        const QString spec = r.value(ColSpec).trimmed();
        if (name.isEmpty() && spec.isEmpty())
            continue;
        if (seen.contains(lineKey(name, spec)))
            return CountRefusal{QStringLiteral("材料‘") + name + spec + QStringLiteral("’重复,请检查!"), {}};
        seen.insert(lineKey(name, spec), 1);
    }
    return std::nullopt;
}

const DocumentKind& countKind()
{
    static const DocumentKind kind = [] {
        DocumentKind k;
        k.table = kCountTable;
        k.number = {kCountTable, kCountPrefix};
        k.lineColumn = QStringLiteral("行号");
        return k;
    }();
    return kind;
}

bool prepareCountSave(Db& db, Prompt& prompt, const CountNote& note, CountPlan& plan)
{
    plan = {};
    QList<StockLine> lines;
    for (const CountLine& l : note.lines)
        lines << stockLineOf(note.header, l);
    if (!PrepareStockLines(db, prompt, StockKey::Plain, lines, true))
        return false;
    for (const StockLine& s : lines)
        plan.missing.insert(lineKey(s.name, s.spec), s.ifMissing);
    return true;
}

CountChange saveCount(AuditEngine& engine, const QString& user, const CountNote& note, bool isNew,
                      const QByteArray& loadedFingerprint, const QDate& today, const CountPlan& plan)
{
    CountChange change;
    auto stored = std::make_shared<StoredCounts>();
    DocumentSave save;
    save.kind = &countKind();
    save.isNew = isNew;
    save.key = note.header.number.trimmed();
    save.today = today;
    save.loadedFingerprint = loadedFingerprint;
    // Before the stored rows go: who made them and what they counted.
    save.unpostAtSave = [stored, user](Db& db, const DocRef& ref) {
        stored->read = db.forEach(QStringLiteral("select 品名, 规格, 现数量, 制单人 from 盘点表 where 编号 = ?"), {ref.key},
                                  [&](const QSqlQuery& q) {
                                      stored->counted.insert(lineKey(textOf(q.value(0)), textOf(q.value(1))),
                                                             q.value(2).toDouble());
                                      if (textOf(q.value(3)).trimmed() != user)
                                          stored->byUser = false;
                                  });
        return stored->read;
    };
    save.writeRows = [&note, stored](Db& db, const QString& key, const AuditStart& audit) {
        return stored->byUser && writeCountRows(db, key, note, audit);
    };
    save.writeRefusal = [stored] { return stored->byUser ? QString() : doc_msg::kNotMaker; };
    save.postAtSave = [&note, &plan, &change, stored](Db& db, const DocRef&) {
        QList<StockLine> lines;
        for (const CountLine& l : note.lines) {
            StockLine s = stockLineOf(note.header, l);
            s.ifMissing = plan.missing.value(lineKey(l.name, l.spec), MissingStockRow::Refuse);
            const auto before = stored->counted.constFind(lineKey(l.name, l.spec));
            if (before != stored->counted.constEnd()) {
                const double diff = round15(l.counted - *before);
                if (diff == 0)
                    continue;
                s.op = StockOp::ReturnAtAverage;
                s.quantity = diff;
            }
            lines << s;
        }
        return postStockLines(db, StockKey::Plain, lines, change.notes);
    };
    change.outcome = saveDocument(engine, save);
    return change;
}

std::optional<CountNote> loadCount(Db& db, const QString& key)
{
    CountNote n;
    bool any = false;
    const bool ok = db.forEach(
        QStringLiteral("select 编号, 日期, 类别, 盘点人, 制单人, 备注, 库房名称, 品名, 规格, 单位, 原数量, 现数量 "
                       "from 盘点表 where 编号 = ? order by 行号"),
        {key.trimmed()}, [&](const QSqlQuery& q) {
            if (!any) {
                n.header = {textOf(q.value(0)), textOf(q.value(1)), textOf(q.value(2)), textOf(q.value(3)),
                            textOf(q.value(4)), textOf(q.value(5)), textOf(q.value(6))};
                any = true;
            }
            n.lines << CountLine{textOf(q.value(7)), textOf(q.value(8)), textOf(q.value(9)), q.value(10).toDouble(),
                                 q.value(11).toDouble()};
        });
    if (!ok || !any)
        return std::nullopt;
    return n;
}

QList<CountLine> stockOfCategory(Db& db, int warehouseNo, const QString& category, const QString& category2)
{
    QList<CountLine> lines;
    QString sql = QStringLiteral("select 品名, 规格, 单位, 数量 from 材料规格表 where 库房编号 = ? and 类别 = ?");
    Args args{warehouseNo, category.trimmed()};
    if (!category2.trimmed().isEmpty()) {
        sql += QStringLiteral(" and 类别2 = ?");
        args << category2.trimmed();
    }
    db.forEach(sql + QStringLiteral(" order by 品名, 规格"), args, [&](const QSqlQuery& q) {
        lines << CountLine{textOf(q.value(0)), textOf(q.value(1)), textOf(q.value(2)), q.value(3).toDouble(), 0};
    });
    return lines;
}

} // namespace yq::stocktaking
