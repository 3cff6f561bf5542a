#pragma once

// Direct deliveries written straight into their table: a site in the user's
// scope, documents of a chosen depth with levels already passed by 王五.
#include "db/db.h"
#include "documents/audit_engine.h"
#include "documents/audit_kinds.h"
#include "materials/direct_audit/direct_delivery_rules.h"
#include "session/session.h"
#include "support/app_fixture.h"

#include <QtTest>

namespace yq::test {

inline const QString kDirectSite = QStringLiteral("一号工地");

inline const AuditKind& directKind()
{
    return *auditKindByIndex(direct::kDirectKindIndex);
}

// Signs the fixture in as `user` over the given sites.
inline void useSession(AppFixture& f, const QString& user, const QStringList& sites = {kDirectSite})
{
    Session s = f.ctx.session();
    s.curUserName = user;
    s.sites = SiteScope(sites);
    f.ctx.setSession(s);
}

struct DirectDoc {
    QString number = QStringLiteral("ZJK230105001");
    QString site = kDirectSite;
    QString date = QStringLiteral("2023-01-05");
    int depth = 3;
    int passed = 0; // levels 1 … passed already "通过"
    QString paid = QStringLiteral("已付");
    int paidOnSpot = 0;
    QVariant offset = 200;
    int settled = 0;
    // 品名, 单位, 总量, 单价, 金额 per line
    QList<QVariantList> lines = {{"螺纹钢", "吨", 2, 450.05, 900.1}, {"水泥", "", 3, 100.0667, 300.2}};
};

inline bool insertDirect(Db& db, const DirectDoc& d)
{
    for (const QVariantList& l : d.lines) {
        Args args{d.number, d.site, d.date, "某建材", "王五", "现金", d.paid, "6222", "工行", "钢材",
                  l[0], l[1], l[2], l[3], l[4], "一号库", d.depth, d.passed >= d.depth ? 1 : 0, d.paidOnSpot,
                  d.offset, d.settled, "木工班", "李四", "主体", "张三", "YS001"};
        for (int k = 1; k <= 6; ++k) {
            args << (k <= d.passed ? QStringLiteral("通过") : QStringLiteral("未审核"))
                 << (k <= d.passed ? QStringLiteral("王五") : QString()) << (k <= d.passed ? d.date : QString())
                 << (k <= d.passed ? QStringLiteral("同意%1").arg(k) : QString());
        }
        QString cols = QStringLiteral("编号, 工地名称, 日期, 姓名, 采购人, 付款方式, 付款标志, 银行帐号, 银行, 类别, 品名, "
                                      "单位, 总量, 单价, 金额, 库房名称, 级别, 状态, 现付标志, 冲销金额, 结算标志, "
                                      "施工单位, 领料人, 进度标志, 制单人, 原始单号");
        for (int k = 1; k <= 6; ++k)
            for (const char* stem : {"审核状态", "审核人", "审核日期", "审核意见"})
                cols += QStringLiteral(", ") + levelColumn(QString::fromUtf8(stem), k);
        QStringList marks;
        for (int i = 0; i < args.size(); ++i)
            marks << QStringLiteral("?");
        if (db.exec(QStringLiteral("insert into 大材直进直出表 (%1) values (%2)").arg(cols, marks.join(',')), args) != 1)
            return false;
    }
    return true;
}

inline int countOf(Db& db, const QString& sql, const Args& args = {})
{
    return db.firstValue(sql, args).toInt();
}

} // namespace yq::test
