#pragma once

// A small company for the query dialogs: two sites the user ticked and one
// he did not, and three documents of every kind the dialogs list.
#include "db/db.h"
#include "session/app_context.h"
#include "support/app_fixture.h"

#include <QString>
#include <QVariantMap>

namespace yq::test {

inline const QString kSiteA = QStringLiteral("一号工地");
inline const QString kSiteB = QStringLiteral("二号工地");
inline const QString kSiteOut = QStringLiteral("外地工地");

inline bool insertRow(Db& db, const QString& table, const QVariantMap& values)
{
    QStringList cols;
    QStringList marks;
    Args args;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        cols << it.key();
        marks << QStringLiteral("?");
        args << it.value();
    }
    return db.exec(QStringLiteral("insert into ") + table + QStringLiteral(" (") + cols.join(QLatin1Char(',')) +
                       QStringLiteral(") values (") + marks.join(QLatin1Char(',')) + QStringLiteral(")"),
                   args) == 1;
}

// A kind of document: its table and the columns the dialogs filter on.
struct DocTable {
    const char* table;
    const char* number;
    const char* site; // nullptr: the table has no site
    const char* date;
    const char* maker;
    const char* prefix;
};

inline const DocTable kDocTables[] = {
    {"材料入库表", "编号", "工地名称", "日期", "制单人", "RK"},
    {"采购计划表", "编号", "工地名称", "日期", "计划人", "JH"},
    {"盘点表", "编号", nullptr, "日期", "制单人", "PD"},
    {"大材直进直出表", "编号", "工地名称", "日期", "制单人", "ZJK"},
    {"材料出库表", "编号", "工地名称", "日期", "制单人", "CK"},
    {"材料退库表", "编号", "工地名称", "日期", "制单人", "TK"},
    {"租赁明细表", "编号", "工地名称", "日期", "制单人", "ZL"},
    {"设备租赁表", "编号", "工地名称", "日期", "制单人", "SBZL"},
    {"材料预算表", "编号", "工地名称", "日期", "预算人", "YS"},
    {"供销合同表", "编号", "工地名称", "日期", "制单人", "GXHT"},
    {"工资表", "工资编号", "工地名称", "日期", "经办人", "GZ"},
    {"入帐表", "编号", "工地名称", "日期", "制单人", "SK"},
    {"其它支出表", "编号", "工地名称", "日期", "制单人", "QT"},
    {"运力明细表", "编号", "工地名称", "日期", "制单人", "YL"},
    {"员工工资结算表", "编号", "工地名称", "结算日期", "经办人", "GZJ"},
    {"班组考勤表", "编号", "工地名称", "日期", "制单人", "BZ"},
};

// Per kind: <prefix>1 at site A on 2023-01-03 made by kolva, <prefix>2 at
// site B on 2023-01-02 made by 张三, <prefix>3 outside the user's sites on
// 2023-01-04 made by kolva. Of the plans only JH1 is in force; JH1 has a
// second line. The user is kolva with sites A and B.
inline bool seedDocuments(AppFixture& fx)
{
    Db& db = fx.db();
    const QString sites[] = {kSiteA, kSiteB, kSiteOut};
    for (int i = 0; i < 3; ++i)
        if (!insertRow(db, QStringLiteral("工地名称"), {{QStringLiteral("工地编号"), i + 1}, {QStringLiteral("工地名称"), sites[i]}}))
            return false;
    const QString dates[] = {QStringLiteral("2023-01-03"), QStringLiteral("2023-01-02"), QStringLiteral("2023-01-04")};
    const QString makers[] = {QStringLiteral("kolva"), QStringLiteral("张三"), QStringLiteral("kolva")};
    for (const DocTable& t : kDocTables) {
        for (int i = 0; i < 3; ++i) {
            QVariantMap row{{QString::fromUtf8(t.number), QString::fromUtf8(t.prefix) + QString::number(i + 1)},
                            {QString::fromUtf8(t.date), dates[i]},
                            {QString::fromUtf8(t.maker), makers[i]}};
            if (t.site)
                row.insert(QString::fromUtf8(t.site), sites[i]);
            if (QLatin1String(t.table) == QLatin1String("采购计划表"))
                row.insert(QStringLiteral("计划金额"), 12.5);
            if (!insertRow(db, QString::fromUtf8(t.table), row))
                return false;
        }
    }
    bool ok = insertRow(db, QStringLiteral("采购计划表"),
                        {{QStringLiteral("编号"), QStringLiteral("JH1")}, {QStringLiteral("日期"), dates[0]},
                         {QStringLiteral("工地名称"), kSiteA}, {QStringLiteral("计划人"), makers[0]},
                         {QStringLiteral("计划金额"), 30.0}});
    for (int i = 1; i <= 3; ++i)
        ok = ok && insertRow(db, QStringLiteral("采购计划审核表"),
                             {{QStringLiteral("计划编号"), QStringLiteral("JH%1").arg(i)},
                              {QStringLiteral("状态"), i == 1 ? 1 : 0}});
    fx.signIn(QStringLiteral("010001"), {kSiteA, kSiteB});
    return ok;
}

inline void setOwnDocumentsOnly(AppFixture& fx, bool on)
{
    Session s = fx.ctx.session();
    s.djFindbz = on ? 1 : 0;
    fx.ctx.setSession(s);
}

} // namespace yq::test
