#include "materials/losses/loss_store.h"

#include "db/db.h"
#include "sheets/sheet_reader.h"
#include "util/date_text.h"
#include "util/money.h"
#include "util/numbers.h"
#include "util/stored_text.h"

#include <QSqlQuery>

namespace yq::losses {

namespace {

StockLine stockLineOf(const QString& category, const QString& name, const QString& spec, const QString& unit,
                      const QString& warehouse, double qty, double price, double amount)
{
    StockLine s;
    s.category = category.trimmed();
    s.name = name.trimmed();
    s.spec = spec.trimmed();
    s.unit = unit.trimmed();
    s.warehouse = warehouse.trimmed();
    s.quantity = qty;
    s.unitPrice = price;
    s.amount = amount;
    return s;
}

double figure(const QString& text)
{
    return leadingNumber(text.trimmed());
}

// The stored rows of a note as postings of `op`; nullopt when unreadable.
std::optional<QList<StockLine>> storedLines(Db& db, const QString& key, StockOp op, bool recompute)
{
    QList<StockLine> lines;
    const bool ok = db.forEach(
        QStringLiteral("select 类别, 品名, 规格, 单位, 库房名称, 数量, 单价, 金额 from 材料报损表 where 编号 = ?"),
        {key.trimmed()}, [&](const QSqlQuery& q) {
            StockLine s = stockLineOf(textOf(q.value(0)), textOf(q.value(1)), textOf(q.value(2)), textOf(q.value(3)),
                                      textOf(q.value(4)), q.value(5).toDouble(), q.value(6).toDouble(),
                                      q.value(7).toDouble());
            s.op = op;
            s.recomputeAverage = recompute;
            // A row that has gone since is skipped with a notice.
            s.ifMissing = op == StockOp::Receive ? MissingStockRow::Notice : MissingStockRow::Refuse;
            lines << s;
        });
    if (!ok)
        return std::nullopt;
    return lines;
}

bool postStored(Db& db, const QString& key, StockOp op, bool recompute, StockNotes& notes)
{
    const auto lines = storedLines(db, key, op, recompute);
    if (!lines) {
        notes.error = QStringLiteral("数据表更新失败！");
        return false;
    }
    return postStockLines(db, StockKey::Plain, *lines, notes);
}

bool writeLossRow(Db& db, const QString& key, const LossNote& n, const AuditStart& audit)
{
    const QVariantList row{key,
                           storedDateText(n.date.trimmed()),
                           notNull(n.site.trimmed()),
                           notNull(n.category.trimmed()),
                           notNull(n.name.trimmed()),
                           notNull(n.spec.trimmed()),
                           notNull(n.unit.trimmed()),
                           round15(figure(n.qty)),
                           round15(figure(n.price)),
                           fenRounded(figure(n.amount)),
                           notNull(n.reporter.trimmed()),
                           notNull(n.remark.trimmed()),
                           notNull(n.warehouse.trimmed())};
    return insertDocumentRows(db, lossKind(),
                              {QStringLiteral("编号"), QStringLiteral("日期"), QStringLiteral("工地名称"),
                               QStringLiteral("类别"), QStringLiteral("品名"), QStringLiteral("规格"),
                               QStringLiteral("单位"), QStringLiteral("数量"), QStringLiteral("单价"),
                               QStringLiteral("金额"), QStringLiteral("报损人"), QStringLiteral("备注"),
                               QStringLiteral("库房名称")},
                              {row}, audit);
}

} // namespace

std::optional<LossRefusal> checkLoss(const LossNote& n)
{
    if (n.number.trimmed().isEmpty())
        return LossRefusal{QStringLiteral("报损编号不能为空！"), 0};
    const std::pair<const QString*, int> required[] = {{&n.unit, 1}, {&n.qty, 2}, {&n.price, 3}, {&n.amount, 4}};
    for (const auto& [text, box] : required)
        if (text->trimmed().isEmpty())
            return LossRefusal{QStringLiteral("填写项目不能为空！"), box};
    if (n.remark.size() > 50)
        return LossRefusal{QStringLiteral("备注字数超限制，字符不能大于50,中间的每个空格都算一个字符)"), 5};
    return std::nullopt;
}

const DocumentKind& lossKind()
{
    static const DocumentKind kind = [] {
        DocumentKind k;
        k.table = kLossTable;
        k.siteColumn = QStringLiteral("工地名称");
        k.number = {kLossTable, kLossPrefix};
        return k;
    }();
    return kind;
}

bool prepareLossSave(Db& db, Prompt& prompt, const LossNote& n)
{
    QList<StockLine> lines{stockLineOf(n.category, n.name, n.spec, n.unit, n.warehouse, figure(n.qty),
                                       figure(n.price), figure(n.amount))};
    lines.first().op = StockOp::Issue;
    return PrepareStockLines(db, prompt, StockKey::Plain, lines, false);
}

LossChange saveLoss(AuditEngine& engine, const LossNote& note, bool isNew, const QByteArray& loadedFingerprint,
                    const QDate& today)
{
    LossChange change;
    DocumentSave save;
    save.kind = &lossKind();
    save.isNew = isNew;
    save.key = note.number.trimmed();
    save.site = note.site.trimmed();
    save.today = today;
    save.loadedFingerprint = loadedFingerprint;
    save.writeRows = [&note](Db& db, const QString& key, const AuditStart& audit) {
        return writeLossRow(db, key, note, audit);
    };
    save.postAtSave = [&change](Db& db, const DocRef& ref) {
        return postStored(db, ref.key, StockOp::Issue, false, change.notes);
    };
    save.unpostAtSave = [&change](Db& db, const DocRef& ref) {
        return postStored(db, ref.key, StockOp::Receive, false, change.notes);
    };
    change.outcome = saveDocument(engine, save);
    return change;
}

LossChange deleteLoss(AuditEngine& engine, const QString& key, const QByteArray& loadedFingerprint)
{
    LossChange change;
    change.outcome = deleteDocument(engine, lossKind(), key, std::nullopt, loadedFingerprint,
                                    [&change](Db& db, const DocRef& ref) {
                                        return postStored(db, ref.key, StockOp::Receive, true, change.notes);
                                    });
    return change;
}

QString lossListColumns()
{
    return QStringLiteral("编号, 日期, 工地名称, 类别, 品名, 规格, 单位, 数量, 单价, 金额, 报损人, 备注, 库房名称");
}

} // namespace yq::losses
