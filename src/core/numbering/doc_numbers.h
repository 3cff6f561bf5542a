#pragma once

#include <QDate>
#include <QString>

namespace yq {

class Db;

// Which table, column and letters a kind of document is numbered with.
// Document numbers are the letters, the date as YYMMDD and a three-digit
// sequence of the day ("RK230105003"). Letters shared by two tables ("CK"
// issue notes and bank deposits, "ZL" rentals and quality inspections) count
// across both, so one number is never stored twice.
struct DocNumberKind {
    QString table;
    QString prefix;
    QString column = QStringLiteral("编号");
};

// The number a new document of that kind would get today, for showing at
// "new". Empty when the day's 999 numbers are used or the table can't be read.
QString peekDocNo(Db& db, const QDate& today, const DocNumberKind& kind);

// The number to store, computed again inside the save's transaction: it
// holds the day's sequence of this table and letters until the transaction
// ends, so two saves never store the same number. Empty means the save must
// be refused (no transaction, the day's 999 are used, the table can't be read).
QString takeDocNo(Db& db, const QDate& today, const DocNumberKind& kind);

// The classic entry points; the number's date and sequence are read at the
// positions that follow the given letters, whatever their length.
QString NewDocNo(Db& db, const QDate& today, const QString& table, const QString& prefix);
QString NewDocNo3(Db& db, const QDate& today, const QString& table, const QString& prefix);
QString NewDocNo4(Db& db, const QDate& today, const QString& table, const QString& prefix);
QString NewDocNo4b(Db& db, const QDate& today, const QString& table, const QString& prefix);
// Payroll sheets and supplier payments keep their number in 工资编号.
QString NewWageNo(Db& db, const QDate& today, const QString& table, const QString& prefix);
// The file library's ids ("Wj" + date + sequence) in the column ID.
QString NewFileId(Db& db, const QDate& today, const QString& table, const QString& prefix);

// Master numbers: the letters and a running three-digit number without date
// ("FBS013"). Empty for letters it does not know when rows exist, past 999,
// or when the table can't be read.
QString NewMasterNo(Db& db, const QString& table, const QString& prefix);
// The same inside a save's transaction, holding the sequence until it ends.
QString takeMasterNo(Db& db, const QString& table, const QString& prefix);

// The number after a given document number (no database): the tail from the
// ninth character plus one, padded to three digits; empty when the tail
// already has four digits or more.
QString NextCodeNo(const QString& number);

} // namespace yq
