#pragma once

// The two workbook readers behind readSheet; not for use elsewhere.

#include "sheets/sheet_reader.h"

namespace yq::sheets_detail {

SheetResult readXls(const QString& path, const QString& sheetName);
SheetResult readXlsx(const QString& path, const QString& sheetName);

SheetResult failure(SheetError error, const QString& subject);
// Drops the empty rows at the end of a sheet (rows that only carry formats).
QList<QStringList> trimTrailingEmptyRows(QList<QStringList> rows);
// Index of the sheet with that name, exact first, then ignoring case; -1 if none.
int findSheet(const QStringList& names, const QString& wanted);

} // namespace yq::sheets_detail
