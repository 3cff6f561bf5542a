#pragma once

// Rows the supplier tests start from, written straight into the tables.
#include "db/db.h"

#include <QString>
#include <QtTest>

namespace yq::test {

inline void addSupplier(Db& db, int number, const QString& name, const QString& kinds = QStringLiteral("1000"))
{
    QCOMPARE(db.exec("insert into 原材料供应商 (编号, 类别, 供应商名称, 姓名) values (?,?,?,?)", {number, kinds, name, name}), 1);
}

inline void addVehicle(Db& db, int number, int supplier, const QString& plate)
{
    QCOMPARE(db.exec("insert into 运输工具表 (编号, 供应商编号, 运输工具, 车牌号, 标准货载) values (?,?,?,?,?)",
                     {number, supplier, "货车", plate, 10}),
             1);
}

inline void addPrice(Db& db, const QString& supplier, const QString& name, const QString& spec, const QString& brand,
                     double price, const QString& category = QStringLiteral("大材"))
{
    QCOMPARE(db.exec("insert into 材料价格表 (供应商名称, 类别, 品牌, 品名, 规格, 单位平均价格) values (?,?,?,?,?,?)",
                     {supplier, category, brand, name, spec, price}),
             1);
}

inline void addRental(Db& db, const QString& lessor, const QString& name, const QString& spec, double rent)
{
    QCOMPARE(db.exec("insert into 租赁明细表 (编号, 姓名, 品名, 规格, 日租金) values (?,?,?,?,?)",
                     {"ZL230101001", lessor, name, spec, rent}),
             1);
}

inline int count(Db& db, const QString& sql, const QVariantList& args = {})
{
    return db.firstValue(sql, args).toInt();
}

} // namespace yq::test
