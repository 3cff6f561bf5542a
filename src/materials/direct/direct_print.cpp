#include "materials/direct/direct_print.h"

#include "db/db.h"
#include "db/identifiers.h"
#include "materials/direct/direct_note.h"
#include "print/work_table.h"
#include "session/session.h"

namespace yq::direct {

bool fillDirectPrint(Db& db, const Session& session, const QString& number)
{
    if (!MakeTempTable(db, session, kDirectTable) || !isSafeIdentifier(session.printTable()))
        return false;
    const QString columns = QStringLiteral(
        "编号, 原始单号, 工地名称, 计划编号, 日期, 姓名, 合同编号, 付款标志, 付款方式, 银行, 银行帐号, 库房名称, 类别, "
        "类别2, 品名, 规格, 单位, 总量, 单价, 金额, 数量, 吨位, 车牌号, 备注, 采购人, 施工单位, 领料人, 进度标志, 制单人, "
        "冲销标志, 冲销金额, 现付标志, 行号");
    return db.exec(QStringLiteral("insert into %1 (%2) select %2 from 大材直进直出表 where 编号 = ? order by 行号")
                       .arg(session.printTable(), columns),
                   {number.trimmed()}) > 0;
}

} // namespace yq::direct
