#pragma once

#include "pickers/doc_query/query_filter_def.h"

#include <QString>
#include <QStringList>

namespace yq::docquery {

// Helpers for writing the code tables.

// Plain field cells, in order.
QList<Cell> fieldCells(const QStringList& fields);
// The running number, then plain field cells.
QList<Cell> numberedCells(const QStringList& fields);

// The audit columns of levels `from` to `to`, each level as the four names
// in the given order ("状态", "人", "日期", "意见"), suffixed 2 to 6 from
// level 2 on: {"审核状态", "审核人", …, "审核意见2", …}.
QStringList auditColumns(int from, int to, const QStringList& order = {QStringLiteral("状态"), QStringLiteral("人"),
                                                                        QStringLiteral("日期"), QStringLiteral("意见")});

// " a,b,c" → {"a", "b", "c"}: a column list as the select heads write it.
QStringList columnList(const QString& commaSeparated);

} // namespace yq::docquery
