#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace yq {

class Db;

// The rows a report prints, read from the work table (or another table)
// over the program's own connection.
struct ReportData {
    QStringList columns;
    QList<QVariantList> rows;

    // Column names compare ignoring case, as the database does; -1 if none.
    int columnIndex(const QString& name) const;
    QVariant value(int row, const QString& column) const;
};

// Every row of the table in its stored order; nullopt when the name is not
// one we may use in a statement or the table cannot be read.
std::optional<ReportData> readReportTable(Db& db, const QString& table);

} // namespace yq
