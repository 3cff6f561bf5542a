#pragma once

// A small world for direct deliveries: one site, two warehouses, one
// catalogue row, and documents built from a few lines.
#include "db/db.h"
#include "materials/direct/direct_draft.h"
#include "materials/direct/direct_store.h"
#include "session/session.h"
#include "support/test_db.h"

#include <QtTest>

namespace yq::test {

inline const QString kSite = QStringLiteral("一号工地");

inline Session directSession(const QString& user = QStringLiteral("张三"))
{
    Session s;
    s.curUserId = "0101";
    s.curUserName = user;
    s.sites = SiteScope({kSite});
    s.warehouses = WarehouseScope({1, 2});
    return s;
}

inline void seedDirectWorld(Db& db)
{
    QCOMPARE(db.exec("insert into 工地名称 (工地编号, 工地名称) values (1, ?)", {kSite}), 1);
    QCOMPARE(db.exec("insert into 库房信息表 (编号, 名称) values (1, '一号库'), (2, '二号库')"), 2);
    QCOMPARE(db.exec("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 数量, 库房编号, 单位平均价格, 金额)"
                     " values (1, '大材', '钢材', '螺纹钢', 'Φ12', '吨', 10, 1, 4000, 40000)"),
             1);
}

inline void setDepth(Db& db, int depth)
{
    db.exec("delete from 功能审核级别表");
    QCOMPARE(db.exec("insert into 功能审核级别表 (工地名称, 功能名称, 审核级别) values (?, '材料直进直出', ?)",
                     {kSite, depth}),
             1);
}

inline void lend(Db& db, double amount)
{
    QCOMPARE(db.exec("insert into 借款表 (编号, 借款类别, 借款人, 借款金额, 工地名称, 状态) values "
                     "('JK1', '借出', '李四', ?, ?, 1)",
                     {amount, kSite}),
             1);
}

inline direct::DirectLine steel(double qty, double price, const QString& warehouse = QStringLiteral("一号库"))
{
    direct::DirectLine l;
    l.category = "大材";
    l.category2 = "钢材";
    l.name = "螺纹钢";
    l.spec = "Φ12";
    l.unit = "吨";
    l.qty = qty;
    l.price = price;
    l.amount = qty * price;
    l.warehouse = warehouse;
    return l;
}

inline direct::DirectLine sand(double qty, double price, const QString& warehouse = QStringLiteral("二号库"))
{
    direct::DirectLine l;
    l.category = "大材";
    l.name = "中砂";
    l.spec = "细";
    l.unit = "方";
    l.qty = qty;
    l.price = price;
    l.amount = qty * price;
    l.warehouse = warehouse;
    return l;
}

inline direct::DirectSave docOf(const QList<direct::DirectLine>& lines, const QString& paid = "已付", double offset = 0)
{
    direct::DirectSave s;
    s.header.site = kSite;
    s.header.date = "2023-01-05";
    s.header.supplier = "某某建材";
    s.header.paidFlag = paid;
    s.header.payMode = paid == "已付" ? "现金" : "";
    s.header.buyer = "李四";
    s.header.maker = "张三";
    s.header.department = "木工班";
    s.header.collector = "王五";
    s.header.offsetWanted = offset != 0;
    s.header.offset = offset;
    s.header.paidOnDelivery = paid == "已付";
    s.lines = lines;
    s.today = QDate(2023, 1, 5);
    for (qsizetype i = 0; i < lines.size(); ++i)
        s.ifMissing << MissingStockRow::Skip;
    return s;
}

inline int countOf(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toInt();
}

} // namespace yq::test
