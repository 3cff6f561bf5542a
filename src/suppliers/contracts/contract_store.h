#pragma once

#include "documents/document_store.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {
class Db;
struct Session;
}

namespace yq::contracts {

inline const QString kContractTable = QStringLiteral("供销合同表");
inline const QString kContractLineTable = QStringLiteral("供销合同明细表");
inline const QString kContractPrefix = QStringLiteral("GXHT");
inline const QString kNumberTaken = QStringLiteral("该合同编号已经存在，请修改后再保存！");
inline const QString kHasDocuments = QStringLiteral("该合同已经有入库、付款或结算单据，不能删除！");

// The kit's description of supply contracts: "GXHT" numbers, the audit on
// the header row of 供销合同表 (lines in 供销合同明细表), made by 制单人.
const DocumentKind& contractKind();

// A contract's header as the entry window holds it: texts as typed, the
// three flags as ticked.
struct ContractHeader {
    QString number, date, site;
    QString partyA, partyAAddress, partyAPostcode, partyAPhone, partyALegal, partyAPosition;
    QString supplier, supplierAddress, supplierPostcode, supplierPhone, supplierLegal, supplierPosition;
    QString paymentLimit, amount, remark, maker, type;
    bool priceLocked = false; // 价格修改标志
    bool overBuy = false;     // 超采标志
    bool byProgress = false;  // 进度付款标志
};

// One line of the grid MSH, columns 1 to 8 as texts.
struct ContractLine {
    QString category, category2, name, spec, unit, qty, price, amount;
};
// The lines of grid rows (column 0 the row number) down to the first row
// without a category.
QList<ContractLine> linesOfRows(const QList<QStringList>& rows);

// The checks before a save, in the order the user meets them.
struct ContractCheck {
    enum class Focus { None, PaymentLimit, Amount, Date, Remark, Number, Lines };
    bool ok = false;
    QString message;
    bool information = false; // the information icon
    Focus focus = Focus::None;
    ContractHeader header;    // the remark "无" when it was empty, the date stored
};
ContractCheck checkContractFields(const ContractHeader& header, const QList<QStringList>& gridRows);
// The 品名 and 规格 of every row compared as a pair; the message
// naming the first material that repeats, empty when none does.
QString checkDuplicateLines(const QList<QStringList>& gridRows);

// Writes the header row and its lines (inside the kit's save): the old lines
// go first; depth 0 writes the header without the six audit states.
bool writeContractRows(Db& db, const QString& number, const ContractHeader& header, const QList<ContractLine>& lines,
                       const AuditStart& audit);

// A save outside the window (the same transaction the window's save runs).
struct ContractSave {
    ContractHeader header; // checked
    QList<ContractLine> lines;
    bool isNew = true;
    QString drawnNumber;   // the number shown at "new"
    QString storedNumber;  // an edit: the number loaded
    QByteArray fingerprint;
    QDate today;
};
DocumentOutcome saveContract(AuditEngine& engine, const ContractSave& save);

// Deletes a contract in one transaction: its lock, edit state and
// fingerprint checked again, refused while documents name it, then the
// header, lines, attachments and log rows (payment schedules stay).
DocumentOutcome deleteContract(AuditEngine& engine, const QString& number, const QByteArray& fingerprint);

// A stored contract, lines in save order; 结算标志 read as a flag.
struct StoredContract {
    ContractHeader header;
    QList<ContractLine> lines;
    bool settled = false;
    int depth = 0;
};
std::optional<StoredContract> loadContract(Db& db, const QString& number);

// The list row of the entry window for one contract (reopening it from the
// work centre): the 50 columns of the query's layout and 审核意见6.
QList<QStringList> contractListRows(Db& db, const QString& number);

} // namespace yq::contracts
