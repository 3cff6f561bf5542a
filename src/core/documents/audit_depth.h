#pragma once

#include <QString>

#include <array>
#include <optional>

namespace yq {

class Db;

// The names kept in 功能审核级别表 per site: 31 audit depths (how many of the
// six levels a document type needs) and five further rows, four of which are
// level switches naming the audit level at which an audit window changes
// what it shows or allows.
struct AuditDepthFunction {
    const char* name;     // 功能名称, exactly as stored
    bool required;        // must have a value before a save
    bool levelSwitch;     // a level switch rather than a depth
};

inline constexpr int kAuditDepthRows = 36;
// In the order of the settings window's rows; a save writes them so.
const std::array<AuditDepthFunction, kAuditDepthRows>& auditDepthFunctions();
// The row of a name; -1 when it is none of the 36.
int auditDepthRow(const QString& name);

// Function names documents and audit windows read.
namespace audit_fn {
inline const QString kBankTransfer = QStringLiteral("银行转账");
inline const QString kPlanEdit = QStringLiteral("计划修改");
inline const QString kReceiptPriceHide = QStringLiteral("材料入库价格隐藏");
inline const QString kDirectPriceHide = QStringLiteral("材料直进直出价格隐藏");
inline const QString kIssuePriceHide = QStringLiteral("材料出库价格隐藏");
} // namespace audit_fn

// The contract every document relies on at save.
class AuditDepth {
public:
    // The number of audit levels documents of the function need at the site,
    // 0 to 6: a missing row or an empty value is 0 (in force at save). Bank
    // transfers belong to no site: their depth is read from the first row of
    // "银行转账" of any site, whatever site is passed.
    static int of(Db& db, const QString& site, const QString& function);

    // A level switch acts at the audit level it names; a missing row reads 0,
    // which equals no level.
    static bool switchActs(Db& db, const QString& site, const QString& switchName, int auditLevel);
};

} // namespace yq
