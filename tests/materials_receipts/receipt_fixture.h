#pragma once

// A small world for receipt notes: one site, two warehouses, one stock row,
// a buyer with a loan, and notes built from a few lines.
#include "db/db.h"
#include "materials/receipts/receipt_store.h"
#include "session/session.h"
#include "support/test_db.h"

#include <QtTest>

namespace yq::test {

inline const QString kSite = QStringLiteral("一号工地");

inline Session receiptSession(const QString& user = QStringLiteral("张三"))
{
    Session s;
    s.curUserId = "0101";
    s.curUserName = user;
    s.sites = SiteScope({kSite});
    s.warehouses = WarehouseScope({1, 2});
    s.canAddCl = true;
    return s;
}

inline void seedReceiptWorld(Db& db)
{
    QCOMPARE(db.exec("insert into 工地名称 (工地编号, 工地名称) values (1, ?)", {kSite}), 1);
    QCOMPARE(db.exec("insert into 库房信息表 (编号, 名称) values (1, '一号库'), (2, '二号库')"), 2);
    QCOMPARE(db.exec("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 数量, 库房编号, 单位平均价格, 金额)"
                     " values (1, '大材', '钢材', '螺纹钢', 'Φ12', '吨', 10, 1, 4000, 40000),"
                     " (2, '大材', '', '水泥', 'P.O42.5', '袋', 0, 2, 0, 0)"),
             2);
}

inline void setDepth(Db& db, int depth)
{
    db.exec("delete from 功能审核级别表");
    QCOMPARE(db.exec("insert into 功能审核级别表 (工地名称, 功能名称, 审核级别) values (?, '材料入库', ?)", {kSite, depth}),
             1);
}

inline receipts::ReceiptLine steel(double qty, double price, const QString& warehouse = QStringLiteral("一号库"))
{
    receipts::ReceiptLine l;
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

inline receipts::ReceiptLine cement(double qty, double price)
{
    receipts::ReceiptLine l;
    l.category = "大材";
    l.name = "水泥";
    l.spec = "P.O42.5";
    l.unit = "袋";
    l.qty = qty;
    l.price = price;
    l.amount = qty * price;
    l.warehouse = "二号库";
    return l;
}

inline receipts::ReceiptSave noteOf(const QList<receipts::ReceiptLine>& lines, const QString& paid = "已付",
                                    double offset = 0)
{
    receipts::ReceiptSave s;
    s.header.site = kSite;
    s.header.date = "2023-01-05";
    s.header.supplier = "某某建材";
    s.header.paidFlag = paid;
    s.header.payMode = paid == "已付" ? "现金" : "";
    s.header.buyer = "李四";
    s.header.maker = "张三";
    s.header.offsetWanted = offset != 0;
    s.header.offset = offset;
    s.lines = lines;
    s.today = QDate(2023, 1, 5);
    for (qsizetype i = 0; i < lines.size(); ++i)
        s.ifMissing << MissingStockRow::Create;
    return s;
}

inline double stockQty(Db& db, int no)
{
    return db.firstValue("select 数量 from 材料规格表 where 编号 = ?", {no}).toDouble();
}

inline double stockAmount(Db& db, int no)
{
    return db.firstValue("select 金额 from 材料规格表 where 编号 = ?", {no}).toDouble();
}

inline int countOf(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toInt();
}

} // namespace yq::test
