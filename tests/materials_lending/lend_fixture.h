#pragma once

// A warehouse with two stock rows of 扳手 大号 (30 and 12 under two
// categories) and 3.5 of 铁锹, a user of 一号工地, and a lending line.
#include "db/db.h"
#include "materials/lending/lending.h"
#include "session/session.h"
#include "support/app_fixture.h"

#include <QDate>

namespace yq::test {

const QString kSite = QStringLiteral("一号工地");
const QDate kToday(2023, 1, 5);

inline void seed(AppFixture& f)
{
    Db& db = f.db();
    db.exec("insert into 库房信息表 (编号, 名称) values (1, '一号库')");
    db.exec("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 数量, 库房编号, 单位平均价格, 金额) values "
            "(1, '零星材料', '', '扳手', '大号', '把', 30, 1, 2, 60), "
            "(2, '大材', '', '扳手', '大号', '把', 12, 1, 3, 36), "
            "(3, '零星材料', '', '铁锹', '', '把', 3.5, 1, 10, 35)");
    Session s = f.ctx.session();
    s.curUserName = QStringLiteral("张三");
    s.sites = SiteScope({kSite});
    f.ctx.setSession(s);
}

inline lending::LendLine line(const QString& name, double qty, const QString& spec = QStringLiteral("大号"))
{
    lending::LendLine l;
    l.date = "2023-01-05";
    l.name = name;
    l.spec = spec;
    l.qty = qty;
    l.borrower = "李四";
    l.maker = "张三";
    l.remark = "无";
    l.site = kSite;
    l.department = "木工班";
    l.unit = "把";
    l.warehouse = "一号库";
    l.category = "零星材料";
    return l;
}

inline double stock(Db& db, int no)
{
    return db.firstValue("select 数量 from 材料规格表 where 编号 = ?", {no}).toDouble();
}

} // namespace yq::test
