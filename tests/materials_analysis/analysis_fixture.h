#pragma once

// One site's material movements of every kind, written straight into the
// document tables (the analysis reads them as stored).
#include "db/db.h"
#include "support/app_fixture.h"

#include <QtTest>

namespace yq::test {

inline const QString kSite = QStringLiteral("一号工地");

struct Move {
    QString date;
    QString name;
    double qty;
    double amount;
    QString stage = QStringLiteral("基础");
    int state = 1;
    QString spec = QStringLiteral("Φ12");
    QString site = kSite;
};

inline void receipt(Db& db, const Move& m)
{
    QVERIFY(db.exec("insert into 材料入库表 (编号, 日期, 工地名称, 类别, 品名, 规格, 单位, 总量, 金额, 进度标志, 状态)"
                    " values ('RK1', ?, ?, '大材', ?, ?, '吨', ?, ?, ?, ?)",
                    {m.date, m.site, m.name, m.spec, m.qty, m.amount, m.stage, m.state}) == 1);
}

inline void direct(Db& db, const Move& m)
{
    QVERIFY(db.exec("insert into 大材直进直出表 (编号, 日期, 工地名称, 类别, 品名, 规格, 单位, 总量, 金额, 进度标志, 状态)"
                    " values ('ZJK1', ?, ?, '大材', ?, ?, '吨', ?, ?, ?, ?)",
                    {m.date, m.site, m.name, m.spec, m.qty, m.amount, m.stage, m.state}) == 1);
}

inline void issue(Db& db, const Move& m)
{
    QVERIFY(db.exec("insert into 材料出库表 (编号, 日期, 工地名称, 类别, 品名, 规格, 单位, 总量, 金额, 进度标志, 状态)"
                    " values ('CK1', ?, ?, '大材', ?, ?, '吨', ?, ?, ?, ?)",
                    {m.date, m.site, m.name, m.spec, m.qty, m.amount, m.stage, m.state}) == 1);
}

inline void giveBack(Db& db, const Move& m)
{
    QVERIFY(db.exec("insert into 材料退库表 (编号, 日期, 工地名称, 类别, 品名, 规格, 单位, 总量, 金额, 进度标志)"
                    " values ('TK1', ?, ?, '大材', ?, ?, '吨', ?, ?, ?)",
                    {m.date, m.site, m.name, m.spec, m.qty, m.amount, m.stage}) == 1);
}

inline void transfer(Db& db, const QString& from, const QString& to, const Move& m)
{
    QVERIFY(db.exec("insert into 材料调拨表 (编号, 日期, 调出工地名称, 调入工地名称, 类别, 品名, 规格, 单位, 数量, 金额, 状态)"
                    " values ('DB1', ?, ?, ?, '大材', ?, ?, '吨', ?, ?, ?)",
                    {m.date, from, to, m.name, m.spec, m.qty, m.amount, m.state}) == 1);
}

} // namespace yq::test
