#pragma once

#include "report/report_definition.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QWidget;

namespace yq {
class AppContext;
class Db;
struct Session;
class WindowRegistry;
}

namespace yq::transfers {

inline const QString kTransferQueryWindow = QStringLiteral("材料调拨查询");

// The conditions of the transfer query, as its boxes hold them: cmb(0) …
// cmb(9) and the two date boxes. Each one that is not blank narrows the
// result; with none, every transfer of every site is found.
struct TransferConditions {
    std::array<QString, 10> boxes; // 编号, 调出库房名称, 调出工地名称, 品名, 规格, 调入库房名称, 调入工地名称, 调拨人, 提货人, 类别
    QString from;                  // 日期 on or after
    QString to;                    // 日期 on or before
};

// The list rows of the transfers with a line meeting the conditions, each
// once, newest first; nullopt when the query failed.
std::optional<QList<QStringList>> findTransfers(Db& db, const TransferConditions& conditions);

// Fills the user's print table with every line meeting the conditions; the
// number of lines, -1 on failure.
int fillTransferDetail(Db& db, const Session& session, const TransferConditions& conditions);

// The report heading "统计日期：start至end"; the end is today when empty.
QString statDateText(const TransferConditions& conditions, const QDate& today);

// The header and widths of the transfer list (FrmDb's list panel).
QString transferListFormat();
QList<int> transferListWidths();

// Shows the query in list mode (3) or report mode (2); in list mode the
// rows found by the last "确定", nullopt when none was pressed.
std::optional<QList<QStringList>> openTransferQuery(AppContext& ctx, int mode, QWidget* parent);

void registerTransferQueryWindow(WindowRegistry& registry);

} // namespace yq::transfers
