#include "stock/stock_posting.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/statement.h"
#include "db/transaction.h"
#include "numbering/whole_numbers.h"
#include "seams/prompt.h"
#include "util/numbers.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace yq {

namespace {

const QString kUpdateFailed = QStringLiteral("数据表更新失败！");
const QString kCreateFailed = kCreateStockRowFailed;
const QString kCreated = QStringLiteral("在物资库中新建该种物资成功！");
const QString kRentedMaterial = QStringLiteral("租赁材料");

enum class Lookup { Found, Missing, Failed };

struct Warehouse {
    Lookup status = Lookup::Failed;
    int number = 0;
};

Warehouse warehouseOf(Db& db, const QString& name)
{
    Warehouse wh;
    wh.status = Lookup::Missing;
    const bool ok = db.readUntil(QStringLiteral("select 编号 from 库房信息表 where 名称 = ?"), {name.trimmed()},
                                 [&](const QSqlQuery& q) {
                                     if (!q.value(0).isNull()) {
                                         wh.number = q.value(0).toInt();
                                         wh.status = Lookup::Found;
                                     }
                                     return false;
                                 });
    if (!ok)
        wh.status = Lookup::Failed;
    return wh;
}

QString missingWarehouseText(StockKey key, const QString& name)
{
    return name.trimmed() +
           (key == StockKey::Plain ? QStringLiteral("系统不存在此库房，请检查！") : QStringLiteral("不存在，请检查！"));
}

QString creationQuestion(StockKey key, const StockLine& l)
{
    const QString tail = QStringLiteral("该种物资请核实！,是否让系统自动在物资库中新建该物资目录！");
    if (key == StockKey::Plain)
        return QStringLiteral("材料库(原材料参数设置-》原材料期信息维护)中没有") + l.warehouse.trimmed() +
               QLatin1Char(':') + l.name + QLatin1Char(',') + l.spec + tail;
    return QStringLiteral("材料库(原材料参数设置-》原材料期信息维护)在") + l.warehouse.trimmed() +
           QStringLiteral("中没有:") + l.subCategory + QLatin1Char(',') + l.name + QLatin1Char(',') + l.spec + tail;
}

QString missingRowText(const StockLine& l)
{
    return QStringLiteral("材料库中没有") + l.name + QLatin1Char(',') + l.spec + QStringLiteral("该种物资请核实！");
}

QString keyWhere(StockKey key)
{
    QString sql = QStringLiteral("类别 = ? and 品名 = ? and 规格 = ? and 库房编号 = ?");
    if (key == StockKey::WithLb2)
        sql += QStringLiteral(" and coalesce(类别2, '') = ?");
    return sql;
}

// A text bound as itself, never as NULL (a null QString would bind NULL,
// which equals nothing).
QString text(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

Args keyArgs(StockKey key, const StockLine& l, int warehouse)
{
    Args args{text(l.category), text(l.name), text(l.spec), warehouse};
    if (key == StockKey::WithLb2)
        args << text(l.subCategory);
    return args;
}

// The text that identifies a line's stock row (for one question per row and
// for the posting order).
QString rowKeyText(StockKey key, const StockLine& l)
{
    QStringList parts{l.warehouse.trimmed(), l.category, l.name, l.spec};
    if (key == StockKey::WithLb2)
        parts << l.subCategory;
    return parts.join(QChar(0x1f));
}

struct StockRow {
    Lookup status = Lookup::Failed;
    int number = 0;
    QVariant quantity;
    QVariant averagePrice;
    QVariant amount;
};

QString readRowSql(Backend backend, StockKey key, bool lock)
{
    return QStringLiteral("select 编号, 数量, 单位平均价格, 金额 from 材料规格表 where ") + keyWhere(key) +
           QStringLiteral(" order by 编号") + dialect::limit(1) + (lock ? dialect::forUpdate(backend) : QString());
}

// Reads the stock row of a line through a query of readRowSql.
template <typename Reader>
StockRow readRowWith(Reader&& readUntil)
{
    StockRow row;
    row.status = Lookup::Missing;
    const bool ok = readUntil([&](const QSqlQuery& q) {
        row.status = Lookup::Found;
        row.number = q.value(0).toInt();
        row.quantity = q.value(1);
        row.averagePrice = q.value(2);
        row.amount = q.value(3);
        return false;
    });
    if (!ok)
        row.status = Lookup::Failed;
    return row;
}

bool createRow(Db& db, StockKey key, const StockLine& l, int warehouse)
{
    const auto no = takeNextWholeNo(db, QStringLiteral("材料规格表"));
    if (!no)
        return false;
    double qty = round15(l.quantity);
    // A rented item issued before it was ever received is owed back.
    if (key == StockKey::WithLb2 && l.category == kRentedMaterial && l.op == StockOp::Issue)
        qty = -qty;
    if (db.exec(QStringLiteral("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 库房编号, 数量,"
                               " 单位平均价格, 金额) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {*no, text(l.category), text(l.subCategory), text(l.name), text(l.spec), text(l.unit), warehouse, qty,
                 round15(l.unitPrice), round15(l.amount)}) != 1)
        return false;

    QString test = QStringLiteral("select 1 from 材料品名表 where 类别 = ? and 品名 = ?");
    Args testArgs{text(l.category), text(l.name)};
    if (key == StockKey::WithLb2) {
        test += QStringLiteral(" and coalesce(类别2, '') = ?");
        testArgs << text(l.subCategory);
    }
    if (!dialect::lockForTransaction(db, kCatalogueNoLock))
        return false;
    if (db.exists(test, testArgs))
        return true;
    const auto catalogueNo = takeNextWholeNo(db, QStringLiteral("材料品名表"));
    if (!catalogueNo)
        return false;
    if (key == StockKey::Plain)
        return db.exec(QStringLiteral("insert into 材料品名表 (编号, 类别, 品名) values (?, ?, ?)"),
                       {*catalogueNo, text(l.category), text(l.name)}) == 1;
    return db.exec(QStringLiteral("insert into 材料品名表 (编号, 类别, 品名, 类别2) values (?, ?, ?, ?)"),
                   {*catalogueNo, text(l.category), text(l.name), text(l.subCategory)}) == 1;
}

// The figures an operation writes; a column without a value is left alone.
struct NewFigures {
    double quantity = 0;
    std::optional<double> amount;
    std::optional<double> averagePrice;
};

double orZero(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// nullopt: the operation needs the stored average price and it is unusable.
// An unknown operation gives an empty optional inside: nothing to write.
std::optional<std::optional<NewFigures>> figuresFor(StockKey key, const StockLine& l, const StockRow& row)
{
    const double q0 = orZero(row.quantity);
    const double a0 = orZero(row.amount);
    bool priceOk = !row.averagePrice.isNull();
    const double p = priceOk ? row.averagePrice.toDouble(&priceOk) : 0.0;
    const bool plain = key == StockKey::Plain;
    const double qty = l.quantity;
    const double prev = l.previousQty;

    NewFigures f;
    switch (l.op) {
    case StockOp::Receive:
        f.quantity = round15(q0 + qty);
        f.amount = round15(a0 + l.amount);
        if (l.recomputeAverage && f.quantity != 0)
            f.averagePrice = roundDecimals(*f.amount / f.quantity, 3);
        return f;
    case StockOp::ModifyReceipt:
        f.quantity = round15(q0 - prev + qty);
        return f;
    case StockOp::Issue:
        f.quantity = round15(q0 - qty);
        f.amount = round15(a0 - l.amount);
        if (f.quantity != 0)
            f.averagePrice = roundDecimals(*f.amount / f.quantity, 3);
        return f;
    case StockOp::ModifyIssue:
        f.quantity = round15(q0 + prev - qty);
        if (!plain)
            return f;
        if (!priceOk)
            return std::nullopt;
        f.amount = round15(a0 + prev * p - qty * p);
        return f;
    case StockOp::SetCounted:
        f.quantity = round15(qty);
        if (!plain)
            return f;
        if (!priceOk)
            return std::nullopt;
        f.amount = round15(qty * p);
        return f;
    case StockOp::IssueAtAverage:
    case StockOp::ReturnAtAverage: {
        if (!priceOk)
            return std::nullopt;
        const double sign = l.op == StockOp::IssueAtAverage ? -1.0 : 1.0;
        f.quantity = round15(q0 + sign * qty);
        f.amount = round15(a0 + sign * qty * p);
        return f;
    }
    case StockOp::CatalogueOnly:
        break;
    }
    return std::optional<NewFigures>();
}

bool fail(StockNotes& notes, const QString& error)
{
    notes.error = error;
    return false;
}

// Posts the lines of one save: the row read and the write are prepared once,
// warehouse numbers looked up once.
class Poster {
public:
    Poster(Db& db, StockKey key)
        : m_db(db),
          m_key(key),
          m_read(db, readRowSql(db.backend(), key, true)),
          m_write(db, QStringLiteral("update 材料规格表 set 数量 = ?, 金额 = ?, 单位平均价格 = ? where 编号 = ? and ") +
                          keyWhere(key))
    {
    }

    bool post(const StockLine& l, StockNotes& notes);
    // Creates the line's row when it is missing and the user agreed; created
    // is set when the line's posting is thereby done. Takes the creation
    // locks, so it runs before any row of the save is locked.
    bool createIfMissing(const StockLine& l, StockNotes& notes, bool& created);

private:
    Warehouse warehouse(const QString& name)
    {
        const QString trimmed = name.trimmed();
        auto it = m_warehouses.constFind(trimmed);
        if (it != m_warehouses.cend())
            return *it;
        const Warehouse wh = warehouseOf(m_db, trimmed);
        if (wh.status == Lookup::Found)
            m_warehouses.insert(trimmed, wh);
        return wh;
    }

    // The line's row, locked until the transaction ends.
    StockRow lockRow(const StockLine& l, int warehouse)
    {
        const Args args = keyArgs(m_key, l, warehouse);
        return readRowWith([&](const auto& take) { return m_read.readUntil(args, take); });
    }

    // Unchanged columns are written back as they were read (the row is locked).
    bool write(const StockLine& l, int warehouse, const StockRow& row, const NewFigures& f)
    {
        Args args{f.quantity, f.amount ? QVariant(*f.amount) : row.amount,
                  f.averagePrice ? QVariant(*f.averagePrice) : row.averagePrice, row.number};
        args += keyArgs(m_key, l, warehouse);
        return m_write.exec(args) >= 0;
    }

    Db& m_db;
    StockKey m_key;
    Statement m_read;
    Statement m_write;
    QHash<QString, Warehouse> m_warehouses;
};

bool Poster::post(const StockLine& l, StockNotes& notes)
{
    // Joins the caller's transaction; on its own it makes the posting atomic.
    Transaction tx(m_db);
    if (!tx.ok())
        return fail(notes, kUpdateFailed);
    const Warehouse wh = warehouse(l.warehouse);
    if (wh.status == Lookup::Failed)
        return fail(notes, kUpdateFailed);
    if (wh.status == Lookup::Missing)
        return fail(notes, missingWarehouseText(m_key, l.warehouse));

    StockRow row = lockRow(l, wh.number);
    if (row.status == Lookup::Failed)
        return fail(notes, kUpdateFailed);
    if (row.status == Lookup::Missing) {
        switch (l.ifMissing) {
        case MissingStockRow::Skip:
            return tx.commit() || fail(notes, kUpdateFailed);
        case MissingStockRow::Notice:
            if (!tx.commit())
                return fail(notes, kUpdateFailed);
            notes.warnings << missingRowText(l);
            return true;
        case MissingStockRow::Refuse:
            return fail(notes, kCreateFailed);
        case MissingStockRow::Create:
            break;
        }
        bool created = false;
        if (!createIfMissing(l, notes, created))
            return false;
        if (created)
            return tx.commit() || fail(notes, kUpdateFailed);
        row = lockRow(l, wh.number);
        if (row.status != Lookup::Found)
            return fail(notes, kUpdateFailed);
    }

    const auto figures = figuresFor(m_key, l, row);
    if (!figures)
        return fail(notes, kUpdateFailed);
    if (!*figures) // an operation code this routine does not know
        return tx.commit() || fail(notes, kUpdateFailed);
    const NewFigures& f = **figures;
    if (!write(l, wh.number, row, f) || !tx.commit())
        return fail(notes, kUpdateFailed);
    if (f.quantity < 0)
        notes.warnings << l.name + QLatin1Char(' ') + l.spec + QStringLiteral("数量超过库存,请核实;库存将为负数！");
    return true;
}

bool Poster::createIfMissing(const StockLine& l, StockNotes& notes, bool& created)
{
    created = false;
    if (l.ifMissing != MissingStockRow::Create)
        return true;
    const Warehouse wh = warehouse(l.warehouse);
    if (wh.status == Lookup::Failed)
        return fail(notes, kUpdateFailed);
    if (wh.status == Lookup::Missing)
        return fail(notes, missingWarehouseText(m_key, l.warehouse));
    const auto unlockedRow = [&] {
        return readRowWith([&](const auto& take) {
            return m_db.readUntil(readRowSql(m_db.backend(), m_key, false), keyArgs(m_key, l, wh.number), take);
        });
    };
    StockRow row = unlockedRow();
    if (row.status == Lookup::Found)
        return true;
    if (row.status == Lookup::Failed)
        return fail(notes, kUpdateFailed);
    // Another copy may have created the row since the question; creators
    // queue on this key, so the second read sees its row.
    if (!dialect::lockForTransaction(m_db, kStockNoLock))
        return fail(notes, kUpdateFailed);
    row = unlockedRow();
    if (row.status == Lookup::Found)
        return true;
    if (row.status == Lookup::Failed || !createRow(m_db, m_key, l, wh.number))
        return fail(notes, kUpdateFailed);
    notes.warnings << kCreated;
    created = true;
    return true;
}

} // namespace

void StockNotes::show(Prompt& prompt, bool committed) const
{
    if (!committed) {
        if (!error.isEmpty())
            prompt.message(error);
        return;
    }
    for (const QString& w : warnings)
        prompt.message(w);
}

bool PrepareStockLines(Db& db, Prompt& prompt, StockKey key, QList<StockLine>& lines, bool allowCreate)
{
    QHash<QString, MissingStockRow> decided;
    for (StockLine& l : lines) {
        l.ifMissing = MissingStockRow::Refuse;
        const Warehouse wh = warehouseOf(db, l.warehouse);
        if (wh.status != Lookup::Found) {
            prompt.message(wh.status == Lookup::Missing ? missingWarehouseText(key, l.warehouse) : kUpdateFailed);
            return false;
        }
        const StockRow row = readRowWith([&](const auto& take) {
            return db.readUntil(readRowSql(db.backend(), key, false), keyArgs(key, l, wh.number), take);
        });
        if (row.status == Lookup::Failed) {
            prompt.message(kUpdateFailed);
            return false;
        }
        if (row.status == Lookup::Found)
            continue;
        const QString rowKey = rowKeyText(key, l);
        if (decided.contains(rowKey)) {
            l.ifMissing = decided.value(rowKey);
            continue;
        }
        if (!allowCreate) {
            prompt.ask(missingRowText(l));
            prompt.message(kCreateFailed);
            return false;
        }
        l.ifMissing = prompt.ask(creationQuestion(key, l)) ? MissingStockRow::Create : MissingStockRow::Skip;
        decided.insert(rowKey, l.ifMissing);
    }
    return true;
}

bool PostStock(Db& db, const StockLine& line, StockNotes& notes)
{
    return Poster(db, StockKey::Plain).post(line, notes);
}

bool PostStockLb2(Db& db, const StockLine& line, StockNotes& notes)
{
    return Poster(db, StockKey::WithLb2).post(line, notes);
}

bool postStockLines(Db& db, StockKey key, const QList<StockLine>& lines, StockNotes& notes)
{
    QList<std::pair<QString, qsizetype>> order;
    order.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        order.append({rowKeyText(key, lines[i]), i});
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Transaction tx(db);
    if (!tx.ok())
        return fail(notes, kUpdateFailed);
    Poster poster(db, key);
    // Creating a row takes table-wide keys; taken while rows of this save
    // were locked they would make two saves wait for each other. So every
    // save creates first and locks rows after, in key order.
    QList<bool> done(lines.size(), false);
    for (const auto& [rowKey, i] : order)
        if (!poster.createIfMissing(lines[i], notes, done[i]))
            return false;
    for (const auto& [rowKey, i] : order)
        if (!done[i] && !poster.post(lines[i], notes))
            return false;
    return tx.commit() || fail(notes, kUpdateFailed);
}

} // namespace yq
