#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
struct Session;
}

namespace yq::contracts {

// The contract list of the query window: 编号 and 乙方 of the contracts at
// the user's sites (his own only when he sees only his documents), those
// whose supplier or number contains the text when one is given (literally).
QList<QStringList> searchContracts(Db& db, const Session& session, const QString& text);

// The sheet of one contract: 24 fields in the order Txt(0) … Txt(23), the
// settlement flag (a NULL flag reads as not settled).
struct ContractSheet {
    QStringList fields;
    bool settled = false;
};
std::optional<ContractSheet> contractSheet(Db& db, const QString& number);

// The contract's first settlement in the order TxtJs(0) … TxtJs(15), with
// the contract total given for TxtJs(0); nullopt when there is none.
std::optional<QStringList> contractSettlement(Db& db, const QString& number, const QString& contractTotal);

// The payment milestones of a contract (grid MSF(3), 18 columns after the
// row number).
QList<QStringList> contractMilestones(Db& db, const QString& number);

// The lines of a contract with what was delivered against each: 11 columns
// after the row number (contract figures, then 实际数量, 实际单价 "###0.00",
// 实际金额), the totals row "合计：", and the sum of the line amounts.
struct ContractLinesView {
    bool ok = false;
    QList<QStringList> lines;
    QStringList totals;
    QString amountTotal; // for 合同总金额
};
ContractLinesView contractLinesWithDeliveries(Db& db, const QString& number);

// The tab "入库明细": the header of the contract type's layout and the rows
// of its sources; nullopt for a type that has no layout.
struct DeliveryView {
    QString header;
    QList<QStringList> rows;
};
std::optional<DeliveryView> contractDeliveries(Db& db, const QString& number, const QString& type);

// The tab "付款明细": the payments booked against the contract; none
// without a contract.
inline const QString kPaymentHeader = QStringLiteral(
    "^序号|^编号|^供应商名称|^合同编号|^工地名称|^付款类别|^结算编号|^付款方式|^付款金额|^银行名称|^银行账号|^票据号码|^备注|"
    "^经办制单人|^付款日期|^审核状态|^审核日期|^审核人");
QList<QStringList> contractPayments(Db& db, const QString& number);

// The audit window's list cells of the given contracts at level k (27
// columns after the row number: the header, the level's state, opinion,
// date and auditor, 结算标志, 级别, 价格修改标志, 合同类型), read at once.
QHash<QString, QStringList> auditListCells(Db& db, const QStringList& numbers, int level);

} // namespace yq::contracts
