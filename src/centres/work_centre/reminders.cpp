#include "centres/work_centre/reminders.h"

#include "db/db.h"
#include "db/dialect.h"

#include <QSqlQuery>

namespace yq::workcentre {

namespace {

QStringList cells(const QSqlQuery& q, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << (q.value(i).isNull() ? QString() : q.value(i).toString());
    return out;
}

// Reads `columns` of the rows whose reminder flag is set for the user, and
// keeps those whose date less the days ahead is not after today.
QList<QStringList> dueRecords(Db& db, const QString& table, const QString& flag, const QString& dateColumn,
                              const QStringList& columns, const QString& userName, const QDate& today)
{
    QList<QStringList> out;
    db.forEach(QStringLiteral("select %1, %2, 提前提醒天数 from %3 where %4 = 1 and 被提醒人 = ?")
                   .arg(columns.join(QStringLiteral(", ")), dateColumn, table, flag),
               {userName}, [&](const QSqlQuery& q) {
                   const int n = int(columns.size());
                   const QDate d = QDate::fromString(q.value(n).toString().left(10), QStringLiteral("yyyy-MM-dd"));
                   if (d.isValid() && d.addDays(-q.value(n + 1).toInt()) <= today)
                       out << cells(q, n);
               });
    return out;
}

QStringList split(const char* list)
{
    return QString::fromUtf8(list).split(QLatin1Char(','));
}

} // namespace

QList<QStringList> dueCertificates(Db& db, const QString& userName, const QDate& today)
{
    return dueRecords(db, QStringLiteral("证件表"), QStringLiteral("提醒标志"), QStringLiteral("有效日期"),
                      split("编号,工地名称,证件名称,证件类别,证件来源,持证人姓名,所属专业,首次发证日期,发证机关,注册单位,"
                            "有效日期,提醒标志,被提醒人,提前提醒天数,备注,制单人,制单日期,状态"),
                      userName, today);
}

QList<QStringList> dueBills(Db& db, const QString& userName, const QDate& today)
{
    return dueRecords(db, QStringLiteral("汇票表"), QStringLiteral("兑付提醒标志"), QStringLiteral("汇票到期日期"),
                      split("编号,工地名称,汇票类型,出票日期,出票人全称,出票人账号,出票金额,收款人全称,收款人账号,"
                            "收款人开户行,汇票到期日期,承兑协议编号,付款行行号,付款行地址,兑付提醒标志,被提醒人,提前提醒天数,"
                            "备注,制单人,制单日期,兑付标志,兑付经办人,兑付日期"),
                      userName, today);
}

QList<QStringList> duePaymentStages(Db& db, const QString& userName, const QDate& today)
{
    QList<QStringList> out;
    const QStringList columns = split("报警开关,编号,工地名称,进度名称,计划进度开始日期,计划进度结束日期,合同主体,合同编号,"
                                      "应付款总额,付款比例,付款金额,被提醒人,计划进度填报人,计划进度填报日期,实际进度开始日期,"
                                      "实际进度完成日期,实际进度填报人,实际进度填报日期");
    db.forEach(QStringLiteral("select %1 from 付款进度表 where 支付状态 = 0 and 报警开关 = 1 and 实际进度完成日期 <= ? "
                              "and ")
                       .arg(columns.join(QStringLiteral(", "))) +
                   dialect::containsCi(db.backend(), QStringLiteral("被提醒人")),
               {today.toString(QStringLiteral("yyyy-MM-dd")), dialect::containsPattern(userName)},
               [&](const QSqlQuery& q) { out << cells(q, int(columns.size())); });
    return out;
}

} // namespace yq::workcentre
