#include "materials/direct_audit/direct_audit_print.h"

#include "db/db.h"
#include "print/work_table.h"
#include "session/session.h"

namespace yq::direct {

DirectPrintFill fillDirectAuditPrint(Db& db, const Session& session, const QString& number)
{
    const QString key = number.trimmed();
    if (!db.exists(QStringLiteral("select 1 from 大材直进直出表 where 编号 = ? and coalesce(类别, '') <> ''"), {key}))
        return DirectPrintFill::NoLines;
    if (!MakeTempTable(db, session, QStringLiteral("大材直进直出表")))
        return DirectPrintFill::Failed;
    // Header, lines and the six levels' auditors and opinions, as stored.
    const QString columns = QStringLiteral(
        "编号,原始单号,工地名称,计划编号,日期,姓名,合同编号,付款标志,付款方式,银行,银行帐号,类别,类别2,品名,规格,单位,"
        "总量,单价,金额,库房名称,备注,采购人,施工单位,领料人,进度标志,制单人,审核人,审核人2,审核人3,审核人4,审核人5,"
        "审核人6,审核意见,审核意见2,审核意见3,审核意见4,审核意见5,审核意见6");
    QString select = columns;
    select.replace(QStringLiteral(",单位,"), QStringLiteral(",case when coalesce(单位, '') = '' then '无' else 单位 end,"));
    select.replace(QStringLiteral(",总量,单价,金额,"),
                   QStringLiteral(",coalesce(总量, 0),coalesce(单价, 0),coalesce(金额, 0),"));
    const int n = db.exec(QStringLiteral("insert into %1 (%2) select %3 from 大材直进直出表 where 编号 = ? and "
                                         "coalesce(类别, '') <> ''")
                              .arg(session.printTable(), columns, select),
                          {key});
    return n > 0 ? DirectPrintFill::Done : DirectPrintFill::Failed;
}

} // namespace yq::direct
