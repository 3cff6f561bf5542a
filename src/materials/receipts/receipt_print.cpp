#include "materials/receipts/receipt_print.h"

#include "db/db.h"
#include "db/statement.h"
#include "db/transaction.h"
#include "documents/audit_engine.h"
#include "print/work_table.h"
#include "session/session.h"

namespace yq::receipts {

QString receiptTemplate(int level)
{
    return level == 0 ? kReceiptReport : kAuditedReceiptReport;
}

bool FillReceiptPrint(Db& db, const Session& session, const StoredReceipt& note, const AuditTrailView& trail,
                      ReceiptPrintFill fill)
{
    if (!MakeTempTable(db, session, kReceiptTable))
        return false;
    const bool entry = fill == ReceiptPrintFill::Entry;
    QStringList columns = {"编号", "原始单号", "工地名称", "日期", "姓名", "计划编号", "合同编号", "付款标志", "付款方式",
                           "银行", "银行帐号", "类别", "类别2", "品名", "规格", "单位", "总量", "单价", "金额",
                           "库房名称"};
    if (entry)
        columns << "数量" << "车牌号" << "吨位";
    columns << "备注" << "采购人" << "制单人" << "进度标志" << "冲销金额";
    Args audit;
    QStringList stems = {QStringLiteral("审核人"), QStringLiteral("审核意见")};
    if (entry)
        stems << QStringLiteral("审核日期");
    for (int stem = 0; stem < stems.size(); ++stem) {
        for (int k = 1; k <= 6; ++k) {
            columns << levelColumn(stems[stem], k);
            const AuditLevelView& l = trail.levels[k - 1];
            audit << (stem == 0 ? l.auditor : stem == 1 ? l.opinion : l.date);
        }
    }
    Transaction tx(db);
    if (!tx.ok())
        return false;
    Statement insert(db, QStringLiteral("insert into %1 (%2) values (%3)")
                             .arg(session.printTable(), columns.join(QLatin1Char(',')),
                                  QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(','))));
    const ReceiptHeader& h = note.header;
    for (const ReceiptLine& l : note.lines) {
        Args values{h.number, h.originalNo, h.site,   h.date,        h.supplier, h.planNo,     h.contractNo,
                    h.paidFlag, h.payMode,  h.bank,   h.bankAccount, l.category, l.category2, l.name,
                    l.spec,     l.unit,     l.qty,    l.price,       l.amount,   l.warehouse};
        if (entry)
            values << l.loads << l.plate << (l.loadWeight.isNull() ? QVariant(0.0) : l.loadWeight);
        values << h.remark << h.buyer << h.maker << h.stage << h.offset;
        values << audit;
        if (insert.exec(values) != 1)
            return false;
    }
    return tx.commit();
}

} // namespace yq::receipts
