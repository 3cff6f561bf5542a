#pragma once

// Two sites with a warehouse each; the source warehouse holds the worked
// example's steel (14 / 142 / 10.143) and cement, the target warehouse the
// same steel at 0 / 0 / 10.5. Signed in as a keeper of the source site.
#include "db/db.h"
#include "materials/transfers/transfer_note.h"
#include "session/session.h"
#include "support/app_fixture.h"

#include <QSqlQuery>
#include <QtTest>

namespace yq::test {

inline const QString kFromSite = QStringLiteral("一号工地");
inline const QString kToSite = QStringLiteral("二号工地");

inline void seedTransferStock(AppFixture& f, const QString& user = QStringLiteral("张三"))
{
    Db& db = f.db();
    db.exec("insert into 库房信息表 (编号, 名称) values (1, '一号库'), (2, '二号库')");
    db.exec("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 数量, 库房编号, 单位平均价格, 金额) values "
            "(1, '大材', '', '钢筋', 'Φ12', '吨', 14, 1, 10.143, 142), "
            "(2, '大材', '', '水泥', 'P42.5', '吨', 20, 1, 400, 8000), "
            "(3, '大材', 'x', '钢筋', 'Φ12', '吨', 0, 2, 10.5, 0)");
    Session s = f.ctx.session();
    s.curUserName = user;
    s.sites = SiteScope({kFromSite});
    s.warehouses = WarehouseScope({1});
    f.ctx.setSession(s);
}

inline void setTransferDepth(Db& db, int depth)
{
    db.exec("delete from 功能审核级别表 where 功能名称 = '材料调拨'");
    db.exec("insert into 功能审核级别表 (工地名称, 功能名称, 审核级别) values (?, '材料调拨', ?)", {kFromSite, depth});
}

inline transfers::TransferLine transferLine(const QString& name, const QString& spec, double qty, double price)
{
    transfers::TransferLine l;
    l.category = QStringLiteral("大材");
    l.name = name;
    l.spec = spec;
    l.unit = QStringLiteral("吨");
    l.qty = qty;
    l.price = price;
    l.amount = qty * price;
    return l;
}

inline transfers::TransferNote transferNote(const QList<transfers::TransferLine>& lines, const QString& number = {})
{
    transfers::TransferNote n;
    n.header = {number, "2023-01-05", "一号库", kFromSite, "二号库", kToSite, "张三", "无", "王五", "李四"};
    n.lines = lines;
    return n;
}

// 数量, 金额 and 单位平均价格 of a stock row by its 编号.
inline QList<double> stockOf(Db& db, int no)
{
    QList<double> out;
    db.forEach("select 数量, 金额, 单位平均价格 from 材料规格表 where 编号 = ?", {no}, [&](const QSqlQuery& q) {
        out << q.value(0).toDouble() << q.value(1).toDouble() << q.value(2).toDouble();
    });
    return out;
}

} // namespace yq::test
