#include "materials/machinery/machine_print.h"

#include "db/db.h"
#include "materials/machinery/machine_note.h"
#include "print/work_table.h"
#include "session/session.h"

namespace yq::machinery {

bool FillMachinePrint(Db& db, const Session& session, const QString& number)
{
    if (!MakeTempTable(db, session, kMachineTable))
        return false;
    // The work table is a copy of the document table: the same columns in the same order.
    const int n = db.exec(QStringLiteral("insert into ") + session.printTable() +
                              QStringLiteral(" select * from 设备租赁表 where 编号 = ? order by 行号"),
                          {number.trimmed()});
    return n > 0;
}

} // namespace yq::machinery
