#include "suppliers/contracts/contract_query.h"

#include "db/db.h"
#include "db/dialect.h"
#include "session/session.h"
#include "util/money.h"
#include "util/numbers.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

namespace yq::contracts {

namespace {

QString text(const QVariant& v)
{
    return isNothing(v) ? QString() : v.toString();
}

// Numbers as plain number text, other values as stored.
QString shown(const QVariant& v)
{
    if (isNothing(v))
        return {};
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return plainNumber(v.toDouble());
    return v.toString();
}

QList<QStringList> readRows(Db& db, const QString& sql, const Args& args)
{
    QList<QStringList> rows;
    db.forEach(sql, args, [&](const QSqlQuery& q) {
        QStringList row;
        const int n = q.record().count();
        for (int i = 0; i < n; ++i)
            row << shown(q.value(i));
        rows << row;
    });
    return rows;
}

struct Delivered {
    double qty = 0;
    qint64 cents = 0;
};
using DeliveredByMaterial = QHash<QString, Delivered>;

QString materialKey(const QString& name, const QString& spec)
{
    return name + QChar(0x1f) + spec;
}

// One grouped query per source table: quantity and amount per 品名 and 规格.
bool addDelivered(Db& db, const QString& table, const QString& qtyColumn, const QString& number, DeliveredByMaterial& out)
{
    return db.forEach(QStringLiteral("select 品名, 规格, sum(%1), sum(%2) from %3 where 合同编号 = ? group by 品名, 规格")
                          .arg(qtyColumn, dialect::centsOf(QStringLiteral("金额")), table),
                      {number}, [&](const QSqlQuery& q) {
                          Delivered& d = out[materialKey(text(q.value(0)), text(q.value(1)))];
                          d.qty = round15(d.qty + q.value(2).toDouble());
                          d.cents += q.value(3).toLongLong();
                      });
}

} // namespace

QList<QStringList> searchContracts(Db& db, const Session& session, const QString& text)
{
    const SqlClause scope = session.sites.in(QStringLiteral("工地名称"));
    QString sql = QStringLiteral("select 编号, 乙方 from 供销合同表 where") + scope.sql;
    Args args = scope.args;
    const QString t = text.trimmed();
    if (!t.isEmpty()) {
        sql += QStringLiteral(" and (") + dialect::containsCi(db.backend(), QStringLiteral("乙方")) + QStringLiteral(" or ") +
               dialect::containsCi(db.backend(), QStringLiteral("编号")) + QStringLiteral(")");
        args << dialect::containsPattern(t) << dialect::containsPattern(t);
    }
    if (session.djFindbz == 1) {
        sql += QStringLiteral(" and 制单人 = ?");
        args << session.curUserName;
    }
    return readRows(db, sql, args);
}

std::optional<ContractSheet> contractSheet(Db& db, const QString& number)
{
    const Rows r = db.rows(QStringLiteral("select 编号, 工地名称, 甲方, 甲方地址, 甲方邮编, 甲方电话, 甲方法人, 甲方法人职务, "
                                          "乙方, 乙方地址, 乙方邮编, 乙方电话, 乙方法人, 乙方法人职务, 付款限额, 合同金额, 备注, "
                                          "制单人, 日期, 审核状态, 审核人, 审核日期, 审核意见, 合同类型, 结算标志 "
                                          "from 供销合同表 where 编号 = ?"),
                           {number.trimmed()});
    if (!r.ok || r.empty())
        return std::nullopt;
    ContractSheet sheet;
    for (int i = 0; i < 24; ++i)
        sheet.fields << shown(r[0].value(i));
    sheet.settled = !isNothing(r[0].value(24)) && r[0].value(24).toDouble() != 0;
    return sheet;
}

std::optional<QStringList> contractSettlement(Db& db, const QString& number, const QString& contractTotal)
{
    const Rows r = db.rows(QStringLiteral("select 入库未付款金额, 已付款金额, 结算金额, 付款标志, 付款方式, 银行, 银行帐号, 备注, "
                                          "审核状态, 审核人, 审核日期, 审核意见, 编号, 结算日期, 经办人 from 供应商结算表 "
                                          "where 合同编号 = ?"),
                           {number.trimmed()});
    if (!r.ok || r.empty())
        return std::nullopt;
    QStringList fields{contractTotal};
    for (int i = 0; i < 15; ++i)
        fields << shown(r[0].value(i));
    return fields;
}

QList<QStringList> contractMilestones(Db& db, const QString& number)
{
    return readRows(db,
                    QStringLiteral("select 报警开关, 编号, 工地名称, 进度名称, 计划进度开始日期, 计划进度结束日期, 合同主体, "
                                   "合同编号, 应付款总额, 付款比例, 付款金额, 被提醒人, 计划进度填报人, 计划进度填报日期, "
                                   "实际进度开始日期, 实际进度完成日期, 实际进度填报人, 实际进度填报日期 from 付款进度表 "
                                   "where 合同编号 = ?"),
                    {number.trimmed()});
}

ContractLinesView contractLinesWithDeliveries(Db& db, const QString& number)
{
    const QString key = number.trimmed();
    ContractLinesView view;
    DeliveredByMaterial major;
    DeliveredByMaterial minor;
    if (!addDelivered(db, QStringLiteral("材料入库表"), QStringLiteral("总量"), key, major) ||
        !addDelivered(db, QStringLiteral("大材直进直出表"), QStringLiteral("总量"), key, major) ||
        !addDelivered(db, QStringLiteral("零星材料入库表"), QStringLiteral("数量"), key, minor) ||
        !addDelivered(db, QStringLiteral("零星材料直进直出表"), QStringLiteral("数量"), key, minor))
        return view;
    qint64 contractCents = 0;
    qint64 deliveredCents = 0;
    auto figure = [](const QVariant& v) { return isNothing(v) ? QStringLiteral("0") : plainNumber(v.toDouble()); };
    const bool ok = db.forEach(
        QStringLiteral("select 材料类别, 类别2, 品名, 规格, 单位, 合同数量, 合同单价, 合同金额 from 供销合同明细表 "
                       "where 合同编号 = ? order by ID"),
        {key}, [&](const QSqlQuery& q) {
            const QString category = text(q.value(0));
            QStringList row{category, text(q.value(1)), text(q.value(2)), text(q.value(3)),
                            isNothing(q.value(4)) ? QStringLiteral("无") : q.value(4).toString(),
                            figure(q.value(5)), figure(q.value(6)), figure(q.value(7))};
            contractCents += toCents(q.value(7).toDouble());
            Delivered d;
            const QString material = materialKey(text(q.value(2)), text(q.value(3)));
            if (category == QStringLiteral("大材"))
                d = major.value(material);
            else if (category == QStringLiteral("零星材料"))
                d = minor.value(material);
            const double amount = centsToYuan(d.cents);
            row << plainNumber(d.qty)
                << (d.qty != 0 ? QString::number(roundDecimals(amount / d.qty, 2), 'f', 2) : QString())
                << plainNumber(amount);
            deliveredCents += d.cents;
            view.lines << row;
        });
    if (!ok)
        return view;
    view.totals = {QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                   plainNumber(centsToYuan(contractCents)), QString(), QString(),
                   plainNumber(centsToYuan(deliveredCents))};
    view.amountTotal = plainNumber(centsToYuan(contractCents));
    view.ok = true;
    return view;
}

std::optional<DeliveryView> contractDeliveries(Db& db, const QString& number, const QString& type)
{
    const QString key = number.trimmed();
    DeliveryView view;
    if (type == QStringLiteral("材料采购合同")) {
        view.header = QStringLiteral("^序号|^编号|^供应商名称|^日期|^品名|^规格|^单位|^单价|^数量|^金额");
        const QString major = QStringLiteral("select 编号, 姓名, 日期, 品名, 规格, 单位, 单价, 总量, 金额 from %1 where 合同编号 = ?");
        const QString minor = QStringLiteral("select 编号, 姓名, 日期, 品名, 规格, 单位, 单价, 数量, 金额 from %1 where 合同编号 = ?");
        view.rows = readRows(db,
                             major.arg(QStringLiteral("大材直进直出表")) + QStringLiteral(" union all ") +
                                 major.arg(QStringLiteral("材料入库表")) + QStringLiteral(" union all ") +
                                 minor.arg(QStringLiteral("零星材料直进直出表")) + QStringLiteral(" union all ") +
                                 minor.arg(QStringLiteral("零星材料入库表")),
                             {key, key, key, key});
        return view;
    }
    if (type == QStringLiteral("材料租赁合同")) {
        view.header = QStringLiteral(
            "^序号|^单据编号|^合同编号|^供应商名称|^日期|^业务类型|^品名|^规格|^单位|^数量|^日租金|^经办人|^制单人");
        view.rows = readRows(db,
                             QStringLiteral("select 编号, 合同编号, 姓名, 日期, 业务类型, 品名, 规格, 单位, 总量, 日租金, 经办人, "
                                            "制单人 from 租赁明细表 where 合同编号 = ?"),
                             {key});
        return view;
    }
    if (type == QStringLiteral("设备租赁合同")) {
        view.header = QStringLiteral("^序号|^单据编号|^合同编号|^供应商名称|^日期|^付款标志|^付款方式|^设备名称|^规格|^单位|"
                                     "^数量|^单价|^计价数量|^金额|^起租日期|^结束日期|^经办人|^制单人");
        view.rows = readRows(db,
                             QStringLiteral("select 编号, 合同编号, 供应商名称, 日期, 付款标志, 付款方式, 设备名称, 规格, 单位, "
                                            "数量, 单价, 计价数量, 金额, 起租日期, 结束日期, 经办人, 制单人 from 设备租赁表 "
                                            "where 合同编号 = ?"),
                             {key});
        return view;
    }
    return std::nullopt;
}

QList<QStringList> contractPayments(Db& db, const QString& number)
{
    const QString key = number.trimmed();
    if (key.isEmpty())
        return {};
    return readRows(db,
                    QStringLiteral("select 工资编号, 姓名, 合同编号, 工地名称, 付款类别, 结算编号, 类别, 支取金额, 银行, 银行帐号, "
                                   "票据号码, 备注, 经办人, 日期, 审核状态, 审核日期, 审核人 from 供应商帐目明细 "
                                   "where 合同编号 = ?"),
                    {key});
}

QHash<QString, QStringList> auditListCells(Db& db, const QStringList& numbers, int level)
{
    QHash<QString, QStringList> out;
    if (level < 1 || level > 6)
        return out;
    const QString k = level == 1 ? QString() : QString::number(level);
    const QString head = QStringLiteral(
        "select 编号, 日期, 工地名称, 甲方, 甲方地址, 甲方邮编, 甲方电话, 甲方法人, 甲方法人职务, 乙方, 乙方地址, 乙方邮编, "
        "乙方电话, 乙方法人, 乙方法人职务, 付款限额, 合同金额, 备注, 制单人, 审核状态%1, 审核意见%1, 审核日期%1, 审核人%1, "
        "结算标志, 级别, 价格修改标志, 合同类型 from 供销合同表 where 编号 in (")
                             .arg(k);
    constexpr int kChunk = 500;
    for (int from = 0; from < numbers.size(); from += kChunk) {
        const QStringList part = numbers.mid(from, kChunk);
        QStringList marks;
        Args args;
        for (const QString& n : part) {
            marks << QStringLiteral("?");
            args << n;
        }
        for (QStringList& row : readRows(db, head + marks.join(QLatin1Char(',')) + QLatin1Char(')'), args))
            out.insert(row.value(0), row);
    }
    return out;
}

} // namespace yq::contracts
