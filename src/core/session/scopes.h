#pragma once

#include "db/db.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace yq {

// The refusals of a site or warehouse outside the user's scope.
inline const QString kNoSiteRight = QStringLiteral("您没有该工地的操作权限！");
inline const QString kNoWarehouseRight = QStringLiteral("您没有该库房的操作权限！");

// A piece of SQL with the values bound to its placeholders, to be appended
// to a statement together with its arguments.
struct SqlClause {
    QString sql;
    Args args;
};

// " <column> in (?,…)" with the values bound; " 1=0" (matches nothing) for
// an empty list, so a forgotten list never widens a query.
SqlClause inList(const QString& column, const Args& values);
SqlClause inList(const QString& column, const QStringList& values);

// The sites the user ticked at sign-in. With none ticked the test site
// stands in, so the clause never is empty.
class SiteScope {
public:
    static inline const QString kTestSite = QStringLiteral("测试工地");

    SiteScope() : SiteScope(QStringList{}) {}
    explicit SiteScope(const QStringList& ticked);

    const QStringList& sites() const { return m_sites; }
    bool contains(const QString& site) const { return m_sites.contains(site); }

    // " <column> in (?,?,…)" with the site names bound.
    SqlClause in(const QString& column) const;
    // A copy with one more site (a site the user just created and manages).
    SiteScope with(const QString& site) const;

private:
    QStringList m_sites;
};

// The warehouses of the user's row (KfList). Empty means none: the clause
// then matches no row.
class WarehouseScope {
public:
    WarehouseScope() = default;
    explicit WarehouseScope(QList<int> numbers) : m_numbers(std::move(numbers)) {}
    // Comma-separated warehouse numbers; items that are not whole numbers
    // are left out, a trailing comma does not count.
    static WarehouseScope fromKfList(const QString& kfList);

    const QList<int>& numbers() const { return m_numbers; }
    bool isEmpty() const { return m_numbers.isEmpty(); }
    bool contains(int number) const { return m_numbers.contains(number); }

    // " <column> in (?,…)", or " 1=0" when the user has no warehouse.
    SqlClause in(const QString& column) const;
    WarehouseScope with(int number) const;

private:
    QList<int> m_numbers;
};

// What a user is told when a typed site or warehouse lies outside his scope.
} // namespace yq
