#include "materials/transport/transport_print.h"

#include "db/db.h"
#include "materials/transport/transport_job.h"
#include "print/work_table.h"
#include "session/session.h"

namespace yq::transport {

bool FillYlPrint(Db& db, const Session& session, const QString& number)
{
    if (!MakeTempTable(db, session, kTransportTable))
        return false;
    // The work table is a copy of the document table: the same columns in the same order.
    return db.exec(QStringLiteral("insert into ") + session.printTable() +
                       QStringLiteral(" select * from 运力明细表 where 编号 = ?"),
                   {number.trimmed()}) == 1;
}

} // namespace yq::transport
