#pragma once

#include "db/db.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace yq {
class SiteScope;
}

namespace yq::rentals {

// Who asks: the lending window lists every matching loan with its quantity,
// the return window only the open loans with what is still out.
enum class LendingQueryMode { Lending = 8, Return = 9 };

// The conditions as the user typed them. An empty text applies no condition;
// a text of blanks counts as filled and is compared trimmed. Dates are typed
// texts, compared as "yyyy-mm-dd". With no site the user's site scope applies.
struct LendingConditions {
    QString docNo;      // 编号
    QString site;       // 工地名称
    QString department; // 承包商名称
    QString material;   // 品名
    QString firstDate;  // 日期 on or after
    QString lastDate;   // 日期 on or before
    QString person;     // 经手人
};

// What one query found, oldest first.
struct LendingListing {
    enum class Status { NotRun, Found, Empty, Failed };
    Status status = Status::NotRun;
    // One list of cells per record, in the opener's column order from its
    // column 1 on (column 0 is the grid's own row number):
    //  lending: 编号 日期 品名 规格 数量 经手人 制单人 归还标志 备注 工地名称 承包商名称 单位 库房名称 类别
    //  return:  编号 日期 品名 规格 数量−已还数量 经手人 制单人 归还标志 备注 工地名称 承包商名称 归还人 归还日期 单位 库房名称 类别
    QList<QStringList> rows;
    // RowQty: in lending mode rowQty[i] is the 数量 of grid row i + 1, as
    // listed; in return mode it holds as many zeros as there are rows.
    QList<double> rowQty;
};

// Reads the matching 借用表 rows and their quantities in one statement.
LendingListing listLendings(Db& db, const SiteScope& sites, LendingQueryMode mode, const LendingConditions& c);

} // namespace yq::rentals
