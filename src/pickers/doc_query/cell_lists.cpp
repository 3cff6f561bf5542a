#include "pickers/doc_query/cell_lists.h"

namespace yq::docquery {

QList<Cell> fieldCells(const QStringList& fields)
{
    QList<Cell> out;
    for (const QString& f : fields)
        out << Cell{CellKind::Field, f};
    return out;
}

QList<Cell> numberedCells(const QStringList& fields)
{
    return QList<Cell>{Cell{CellKind::Position, {}}} + fieldCells(fields);
}

QStringList auditColumns(int from, int to, const QStringList& order)
{
    QStringList out;
    for (int level = from; level <= to; ++level) {
        const QString suffix = level == 1 ? QString() : QString::number(level);
        for (const QString& part : order)
            out << QStringLiteral("审核") + part + suffix;
    }
    return out;
}

QStringList columnList(const QString& commaSeparated)
{
    QStringList out;
    for (const QString& c : commaSeparated.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << c.trimmed();
    return out;
}

} // namespace yq::docquery
