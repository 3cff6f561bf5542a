#include "materials/lending/lending.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/transaction.h"
#include "numbering/doc_numbers.h"
#include "print/work_table.h"
#include "session/scopes.h"
#include "session/session.h"
#include "util/numbers.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace yq::lending {

namespace {

const QString kStockOfKey = QStringLiteral(
    "select s.数量 from 材料规格表 s join 库房信息表 k on k.编号 = s.库房编号"
    " where s.类别 = ? and s.品名 = ? and s.规格 = ? and k.名称 = ?");

Args keyArgs(const StockKeyOf& k)
{
    return {k.category, k.name, k.spec, k.warehouse};
}

// The stock of the row after the postings of this transaction; nullopt when missing.
std::optional<double> stockNow(Db& db, const StockKeyOf& k)
{
    const QVariant v = db.firstValue(kStockOfKey, keyArgs(k));
    if (isNothing(v))
        return std::nullopt;
    return round15(v.toDouble());
}

StockLine postingOf(const StockKeyOf& k, StockOp op, double qty, double previous = 0)
{
    StockLine s;
    s.op = op;
    s.category = k.category;
    s.name = k.name;
    s.spec = k.spec;
    s.warehouse = k.warehouse;
    s.quantity = qty;
    s.previousQty = previous;
    return s;
}

Args lineArgs(const LendLine& l)
{
    return {l.date,     l.name.trimmed(), l.spec.trimmed(), l.qty,       l.borrower.trimmed(),
            l.maker,    l.remark,         l.site,           l.department, l.unit,
            l.warehouse, l.category};
}

LendOutcome refused(const QString& message, int line = -1)
{
    LendOutcome o;
    o.message = message;
    o.badLine = line;
    return o;
}

} // namespace

double LoanRow::open() const
{
    return round15(line.qty - returned);
}

std::optional<double> lendableQty(Db& db, const StockKeyOf& key, double ownStoredQty, double otherLinesQty)
{
    db.keepAlive();
    const std::optional<double> stock = stockNow(db, key);
    if (!stock)
        return std::nullopt;
    return round15(*stock + ownStoredQty - otherLinesQty);
}

LendOutcome saveLendNote(Db& db, const Session& session, const QDate& today, QList<LendLine>& lines, bool newNote)
{
    db.keepAlive();
    LendOutcome out;
    QList<LendLine> saved = lines;
    {
        Transaction tx(db);
        if (!tx.ok())
            return refused(kStockFailed);
        for (int i = 0; i < saved.size(); ++i) {
            LendLine& l = saved[i];
            const StockKeyOf key = keyOf(l);
            StockLine posting;
            if (newNote) {
                l.number = takeDocNo(db, today, {kLendTable, kLendPrefix});
                if (l.number.isEmpty())
                    return refused(kNoNumberLeft, i);
                l.flag = kOpen;
                Args args{l.number};
                args << lineArgs(l);
                if (db.exec("insert into 借用表 (编号, 日期, 品名, 规格, 数量, 经手人, 制单人, 备注, 工地名称, 承包商名称,"
                            " 单位, 库房名称, 类别, 归还标志, 已还数量) values (?,?,?,?,?,?,?,?,?,?,?,?,?,'未还',0)",
                            args) != 1)
                    return refused(kStockFailed, i);
                posting = postingOf(key, StockOp::IssueAtAverage, l.qty);
            } else {
                // The stored line, read and locked here: another copy may have
                // changed, returned or deleted it since it was listed.
                Rows stored = db.rows("select 数量, 已还数量, 归还标志, 类别, 品名, 规格, 库房名称 from 借用表 where 编号 = ?" +
                                          dialect::forUpdate(db.backend()),
                                      {l.number.trimmed()});
                if (!stored.ok || stored.empty())
                    return refused(kChangedMeanwhile, i);
                const QSqlRecord& r = stored[0];
                const double previous = r.value(0).toDouble();
                if (l.qty < round15(r.value(1).toDouble()))
                    return refused(kBelowReturned, i);
                const StockKeyOf storedKey{r.value(3).toString().trimmed(), r.value(4).toString().trimmed(),
                                           r.value(5).toString().trimmed(), r.value(6).toString().trimmed()};
                l.flag = r.value(2).toString();
                Args args = lineArgs(l);
                args << l.number.trimmed();
                if (db.exec("update 借用表 set 日期 = ?, 品名 = ?, 规格 = ?, 数量 = ?, 经手人 = ?, 制单人 = ?, 备注 = ?,"
                            " 工地名称 = ?, 承包商名称 = ?, 单位 = ?, 库房名称 = ?, 类别 = ? where 编号 = ?",
                            args) != 1)
                    return refused(kChangedMeanwhile, i);
                if (storedKey == key) {
                    posting = postingOf(key, StockOp::ModifyIssue, l.qty, previous);
                } else {
                    // The line moved to another stock row: give back to the old, take from the new.
                    if (!PostStock(db, postingOf(storedKey, StockOp::ReturnAtAverage, previous), out.notes)) {
                        out.message = kStockFailed;
                        out.badLine = i;
                        return out;
                    }
                    posting = postingOf(key, StockOp::IssueAtAverage, l.qty);
                }
            }
            if (!PostStock(db, posting, out.notes)) {
                out.message = kStockFailed;
                out.badLine = i;
                return out;
            }
            const std::optional<double> left = stockNow(db, key);
            if (!left || *left < 0) {
                out.notes.warnings.clear();
                out.message = kOverStock;
                out.badLine = i;
                return out;
            }
        }
        if (!tx.commit())
            return refused(kStockFailed);
    }
    out.notes.warnings.clear();
    lines = saved;
    QStringList numbers;
    for (const LendLine& l : lines)
        numbers << l.number;
    fillLendPrint(db, session, numbers);
    out.ok = true;
    return out;
}

LendOutcome deleteLendLine(Db& db, const QString& number)
{
    db.keepAlive();
    LendOutcome out;
    Transaction tx(db);
    if (!tx.ok())
        return refused(kStockFailed);
    Rows stored = db.rows("select 数量, 已还数量, 类别, 品名, 规格, 库房名称 from 借用表 where 编号 = ?" +
                              dialect::forUpdate(db.backend()),
                          {number.trimmed()});
    if (!stored.ok || stored.empty())
        return refused(kChangedMeanwhile);
    const QSqlRecord& r = stored[0];
    const double open = round15(r.value(0).toDouble() - r.value(1).toDouble());
    const StockKeyOf key{r.value(2).toString().trimmed(), r.value(3).toString().trimmed(),
                         r.value(4).toString().trimmed(), r.value(5).toString().trimmed()};
    if (open > 0 && !PostStock(db, postingOf(key, StockOp::ReturnAtAverage, open), out.notes)) {
        out.message = kStockFailed;
        return out;
    }
    if (db.exec("delete from 借用表 where 编号 = ?", {number.trimmed()}) != 1)
        return refused(kChangedMeanwhile);
    if (!tx.commit())
        return refused(kStockFailed);
    out.notes.warnings.clear();
    out.ok = true;
    return out;
}

LendOutcome returnLoan(Db& db, const Session& session, const ReturnInput& in)
{
    if (in.qty <= 0)
        return refused(kReturnZero);
    db.keepAlive();
    LendOutcome out;
    {
        Transaction tx(db);
        if (!tx.ok())
            return refused(kStockFailed);
        const QString number = in.number.trimmed();
        Rows stored = db.rows("select 数量 - coalesce(已还数量, 0), 类别, 品名, 规格, 库房名称 from 借用表 where 编号 = ?" +
                                  dialect::forUpdate(db.backend()),
                              {number});
        if (!stored.ok || stored.empty())
            return refused(kChangedMeanwhile);
        const QSqlRecord& r = stored[0];
        const double open = round15(r.value(0).toDouble());
        if (in.qty > open)
            return refused(kReturnOverOpen);
        const QString flag = round15(open - in.qty) <= 0 ? kReturned : (in.flag.isEmpty() ? kOpen : in.flag);
        // Counted on the stored quantity, on the condition that enough is still
        // open: two copies returning the same line never return it twice.
        const int n = db.exec("update 借用表 set 已还数量 = coalesce(已还数量, 0) + ?, 归还标志 = ?, 归还人 = ?, 归还日期 = ?,"
                              " 备注 = ?, 制单人 = ?, 日期 = ? where 编号 = ? and 数量 - coalesce(已还数量, 0) >= ?",
                              {in.qty, flag, in.returner.trimmed(), in.returnDate, in.remark, in.maker.trimmed(), in.date,
                               number, in.qty});
        if (n != 1)
            return refused(kChangedMeanwhile);
        const StockKeyOf key{r.value(1).toString().trimmed(), r.value(2).toString().trimmed(),
                             r.value(3).toString().trimmed(), r.value(4).toString().trimmed()};
        if (!PostStock(db, postingOf(key, StockOp::ReturnAtAverage, in.qty), out.notes)) {
            out.message = kStockFailed;
            return out;
        }
        if (!tx.commit())
            return refused(kStockFailed);
    }
    // The return note: the stored line with the quantity just returned.
    if (MakeTempTable(db, session, kLendTable))
        db.exec("insert into " + session.printTable() +
                    " (编号, 日期, 品名, 规格, 数量, 经手人, 制单人, 归还标志, 备注, 工地名称, 承包商名称, 归还人, 归还日期,"
                    " 单位, 库房名称, 类别) select 编号, 日期, 品名, 规格, ?, 经手人, 制单人, 归还标志, 备注, 工地名称,"
                    " 承包商名称, 归还人, 归还日期, 单位, 库房名称, 类别 from 借用表 where 编号 = ?",
                {in.qty, in.number.trimmed()});
    out.notes.warnings.clear();
    out.ok = true;
    return out;
}

LoanRow loanOf(const QSqlRecord& r)
{
    LoanRow row;
    LendLine& l = row.line;
    l.number = r.value(QStringLiteral("编号")).toString();
    l.date = r.value(QStringLiteral("日期")).toString();
    l.name = r.value(QStringLiteral("品名")).toString();
    l.spec = r.value(QStringLiteral("规格")).toString();
    l.qty = r.value(QStringLiteral("数量")).toDouble();
    l.borrower = r.value(QStringLiteral("经手人")).toString();
    l.maker = r.value(QStringLiteral("制单人")).toString();
    l.flag = r.value(QStringLiteral("归还标志")).toString();
    l.remark = r.value(QStringLiteral("备注")).toString();
    l.site = r.value(QStringLiteral("工地名称")).toString();
    l.department = r.value(QStringLiteral("承包商名称")).toString();
    l.unit = r.value(QStringLiteral("单位")).toString();
    l.warehouse = r.value(QStringLiteral("库房名称")).toString();
    l.category = r.value(QStringLiteral("类别")).toString();
    row.returned = r.value(QStringLiteral("已还数量")).toDouble();
    row.returner = r.value(QStringLiteral("归还人")).toString();
    row.returnDate = r.value(QStringLiteral("归还日期")).toString();
    return row;
}

QList<LoanRow> openLoans(Db& db, const Session& session)
{
    db.keepAlive();
    const SqlClause scope = session.sites.in(QStringLiteral("工地名称"));
    Args args{kOpen};
    args << scope.args;
    QList<LoanRow> out;
    db.forEach("select " + kLendColumns + " from 借用表 where 归还标志 = ? and" + scope.sql + " order by 日期, 编号", args,
               [&out](const QSqlQuery& q) { out << loanOf(q.record()); });
    return out;
}

bool fillLendPrint(Db& db, const Session& session, const QStringList& numbers)
{
    if (!MakeTempTable(db, session, kLendTable))
        return false;
    const SqlClause in = inList(QStringLiteral("编号"), numbers);
    return db.exec("insert into " + session.printTable() + " select * from 借用表 where" + in.sql, in.args) >= 0;
}

} // namespace yq::lending
