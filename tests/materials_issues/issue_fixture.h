#pragma once

// A site with two warehouses and three materials in stock, signed in as a
// keeper of that site and both warehouses.
#include "db/db.h"
#include "materials/issues/issue_note.h"
#include "session/session.h"
#include "support/app_fixture.h"

#include <QSqlQuery>
#include <QtTest>

namespace yq::test {

inline const QString kSite = QStringLiteral("一号工地");

inline void seedIssueStock(AppFixture& f, const QString& user = QStringLiteral("张三"))
{
    Db& db = f.db();
    db.exec("insert into 库房信息表 (编号, 名称) values (1, '一号库'), (2, '二号库'), (3, '他人库')");
    db.exec("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 数量, 库房编号, 单位平均价格, 金额) values "
            "(1, '大材', '', '钢筋', 'Φ12', '吨', 100, 1, 50, 5000), "
            "(2, '大材', '', '水泥', 'P42.5', '吨', 20, 1, 400, 8000), "
            "(3, '大材', '', '钢筋', 'Φ12', '吨', 10, 2, 60, 600)");
    Session s = f.ctx.session();
    s.curUserName = user;
    s.sites = SiteScope({kSite});
    s.warehouses = WarehouseScope({1, 2});
    f.ctx.setSession(s);
}

inline void setIssueDepth(Db& db, int depth)
{
    db.exec("delete from 功能审核级别表 where 功能名称 = '材料出库'");
    db.exec("insert into 功能审核级别表 (工地名称, 功能名称, 审核级别) values (?, '材料出库', ?)", {kSite, depth});
}

inline issues::IssueLine issueLine(const QString& warehouse, const QString& name, const QString& spec, double qty,
                                   double price)
{
    issues::IssueLine l;
    l.warehouse = warehouse;
    l.category = QStringLiteral("大材");
    l.name = name;
    l.spec = spec;
    l.unit = QStringLiteral("吨");
    l.qty = qty;
    l.price = price;
    l.amount = qty * price;
    return l;
}

inline issues::IssueNote issueNote(const QList<issues::IssueLine>& lines, const QString& number = {})
{
    issues::IssueNote n;
    n.header = {number, "2023-01-05", kSite, "木工班", "主体", "李四", "备注", "张三"};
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
