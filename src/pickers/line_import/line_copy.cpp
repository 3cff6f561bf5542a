#include "pickers/line_import/line_copy.h"

namespace yq::pickers {

int freeRow(const ImportCode& code, const LineSink& sink)
{
    const int rows = sink.lineRowCount();
    for (int row = 1; row <= rows; ++row) {
        bool empty = true;
        for (const auto& [from, to] : code.columnMap) {
            Q_UNUSED(from);
            if (!sink.lineCell(row, to).trimmed().isEmpty()) {
                empty = false;
                break;
            }
        }
        if (empty)
            return row;
    }
    return 0;
}

bool handBack(const ImportCode& code, const QStringList& listRow, const QString& listedNumber, LineSink& sink)
{
    if (code.handback != Handback::Lines) {
        sink.addDocumentNumber(listRow.value(code.numberColumn).trimmed());
        return code.handback == Handback::ReplaceNumber;
    }
    if (code.setsSourceNumber)
        sink.setSourceNumber(listedNumber);
    int row = freeRow(code, sink);
    if (row == 0) {
        row = sink.appendLineRow();
        if (code.targetNumbersRows)
            sink.setLineCell(row, 0, QString::number(row));
    }
    for (const auto& [from, to] : code.columnMap)
        sink.setLineCell(row, to, listRow.value(from));
    return false;
}

QString planNumbersText(const QStringList& numbers)
{
    QStringList quoted;
    for (const QString& n : numbers)
        quoted << QLatin1Char('\'') + n + QLatin1Char('\'');
    return quoted.join(QStringLiteral(", "));
}

QStringList planNumbersIn(const QString& text)
{
    QStringList out;
    for (QString item : text.split(QLatin1Char(','))) {
        item = item.trimmed();
        while (item.startsWith(QLatin1Char('\'')))
            item.remove(0, 1);
        while (item.endsWith(QLatin1Char('\'')))
            item.chop(1);
        item = item.trimmed();
        if (!item.isEmpty())
            out << item;
    }
    return out;
}

} // namespace yq::pickers
