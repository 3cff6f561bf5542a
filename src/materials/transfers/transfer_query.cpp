#include "materials/transfers/transfer_query.h"

#include "db/db.h"
#include "materials/transfers/transfer_store.h"
#include "print/work_table.h"
#include "session/session.h"
#include "util/date_text.h"
#include "util/stored_text.h"

#include <QSqlQuery>

namespace yq::transfers {

namespace {

// The column each condition box tests, in the order the filter is built.
struct Test {
    int box;
    const char* column;
};
constexpr Test kTests[] = {{0, "编号"},         {1, "调出库房名称"}, {2, "调出工地名称"}, {9, "类别"},
                           {3, "品名"},         {4, "规格"},         {5, "调入库房名称"}, {6, "调入工地名称"},
                           {7, "调拨人"},       {8, "提货人"}};

QString whereOf(const TransferConditions& c, Args& args)
{
    QStringList tests;
    for (const Test& t : kTests) {
        const QString v = c.boxes[t.box].trimmed();
        if (v.isEmpty())
            continue;
        tests << QString::fromUtf8(t.column) + QStringLiteral(" = ?");
        args << v;
    }
    if (!c.from.trimmed().isEmpty()) {
        tests << QStringLiteral("日期 >= ?");
        args << storedDateText(c.from.trimmed());
    }
    if (!c.to.trimmed().isEmpty()) {
        tests << QStringLiteral("日期 <= ?");
        args << storedDateText(c.to.trimmed());
    }
    return tests.isEmpty() ? QString() : QStringLiteral(" where ") + tests.join(QStringLiteral(" and "));
}

} // namespace

std::optional<QList<QStringList>> findTransfers(Db& db, const TransferConditions& conditions)
{
    Args args;
    const QString where = whereOf(conditions, args);
    QList<QStringList> rows;
    const bool ok = db.forEach(QStringLiteral("select distinct %1 from 材料调拨表%2 order by 日期 desc, 编号 desc")
                                   .arg(transferListColumns(), where),
                               args, [&](const QSqlQuery& q) {
                                   QStringList row;
                                   for (int i = 0; i < 36; ++i)
                                       row << textOf(q.value(i));
                                   rows << row;
                               });
    if (!ok)
        return std::nullopt;
    return rows;
}

int fillTransferDetail(Db& db, const Session& session, const TransferConditions& conditions)
{
    if (!MakeTempTable(db, session, QStringLiteral("材料调拨表")))
        return -1;
    Args args;
    const QString where = whereOf(conditions, args);
    return db.exec(QStringLiteral("insert into %1 select * from 材料调拨表%2 order by 日期, 编号, 行号")
                       .arg(session.printTable(), where),
                   args);
}

QString statDateText(const TransferConditions& c, const QDate& today)
{
    const QString to = c.to.trimmed().isEmpty() ? today.toString(QStringLiteral("yyyy-MM-dd"))
                                                 : storedDateText(c.to.trimmed());
    const QString from = c.from.trimmed().isEmpty() ? QString() : storedDateText(c.from.trimmed());
    return QStringLiteral("统计日期：") + from + QStringLiteral("至") + to;
}

QString transferListFormat()
{
    QString f = QStringLiteral("^序号|^编号|^调拨日期|^调出库房名称|^调出工地名称|^调入库房名称|^调入工地名称|^调拨人|"
                               "^提货人|^制单人|^备注|^状态|^级别");
    const QStringList suffix{"", "2", "3", "4", "5", "6"};
    for (const QString& s : suffix)
        for (const char* c : {"审核状态", "审核人", "审核日期", "审核意见"})
            f += QStringLiteral("|^") + QString::fromUtf8(c) + s;
    return f;
}

QList<int> transferListWidths()
{
    QList<int> w{800, 1500, 1200, 1500, 1800, 1500, 1800, 1000, 1000, 1000, 1500, 600, 600};
    for (int i = 0; i < 24; ++i)
        w << 1200;
    return w;
}

} // namespace yq::transfers
