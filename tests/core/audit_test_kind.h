#pragma once

// A document kind of the tests' own over a table they create: two lines per
// document, the audit on every row, a settled flag of its own.
#include "documents/audit_kinds.h"
#include "documents/document_kind.h"
#include "session/session.h"
#include "support/test_db.h"

#include <QString>

namespace yq::test {

inline constexpr int kTestKindIndex = 901;

inline QString auditColumnsSql()
{
    QString s = QStringLiteral("状态 INTEGER, 级别 INTEGER");
    for (int k = 1; k <= 6; ++k) {
        const QString n = k == 1 ? QString() : QString::number(k);
        s += QStringLiteral(", 审核状态%1 TEXT, 审核人%1 TEXT, 审核日期%1 TEXT, 审核意见%1 TEXT").arg(n);
    }
    return s;
}

inline bool makeTestTable(Db& db)
{
    return ensureTable(db, QStringLiteral("测试单据表"),
                       QStringLiteral("编号 TEXT, 工地名称 TEXT, 日期 TEXT, 制单人 TEXT, 行号 INTEGER, 金额 REAL, "
                                      "结算标志 INTEGER DEFAULT 0, 付款方式 TEXT, ") +
                           auditColumnsSql());
}

inline AuditKind testKind()
{
    AuditKind k{kTestKindIndex, "测试", "测试", "cs", "", "测试"};
    k.table = QStringLiteral("测试单据表");
    k.keyColumn = QStringLiteral("编号");
    k.siteColumn = QStringLiteral("工地名称");
    k.dateColumn = QStringLiteral("日期");
    k.makerColumn = QStringLiteral("制单人");
    k.ownerColumn = QStringLiteral("制单人");
    k.logTag = QStringLiteral("CS");
    k.depthFunction = QStringLiteral("材料入库");
    k.settled = {SettledRule::Type::OwnFlag, QStringLiteral("结算标志")};
    k.settledBlocksWithdrawal = true;
    k.settledRefusal = QStringLiteral("该单据已经结算过，无法删除！");
    k.nextLevelRefusals = {{1, 0, 6, QStringLiteral("二级已过")}, {2, 0, 3, QStringLiteral("三级已过(浅)")},
                           {2, 4, 6, QStringLiteral("三级已过(深)")}};
    k.decisionColumns = {QStringLiteral("付款方式")};
    return k;
}

inline Session sessionOf(const QString& name, const QStringList& sites = {QStringLiteral("一号工地")})
{
    Session s;
    s.curUserId = QStringLiteral("0100") + QString::number(qHash(name) % 90 + 10);
    s.curUserName = name;
    s.sites = SiteScope(sites);
    return s;
}

// A stored document of `lines` rows at depth `depth`, levels 1..passed passed.
inline bool addTestDoc(Db& db, const QString& key, int depth, int passed = 0, const QString& site = "一号工地",
                       const QString& date = "2023-01-05", const QString& maker = "张三", int lines = 2)
{
    for (int line = 1; line <= lines; ++line) {
        QStringList cols{"编号", "工地名称", "日期", "制单人", "行号", "金额", "状态", "级别"};
        QVariantList vals{key, site, date, maker, line, 10.5, depth == 0 || passed >= depth ? 1 : 0, depth};
        for (int k = 1; k <= 6; ++k) {
            const QString n = k == 1 ? QString() : QString::number(k);
            cols << "审核状态" + n;
            vals << (k <= passed ? "通过" : "未审核");
            if (k <= passed) {
                cols << "审核人" + n << "审核日期" + n;
                vals << "李四" << "2023-01-06";
            }
        }
        QStringList marks;
        for (int i = 0; i < cols.size(); ++i)
            marks << "?";
        if (db.exec("insert into 测试单据表 (" + cols.join(",") + ") values (" + marks.join(",") + ")", vals) != 1)
            return false;
    }
    return true;
}

} // namespace yq::test
