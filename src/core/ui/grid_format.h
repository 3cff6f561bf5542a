#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace yq {

// One column of a list grid's header format string.
struct GridColumnFormat {
    QString title;
    Qt::Alignment align = Qt::AlignLeft;
};

// "^编号|<供应商名称|>金额": "^" centres, "<" left-aligns and ">" right-aligns
// a column, "|" separates columns; a title without a sign is left-aligned.
QList<GridColumnFormat> parseGridFormat(const QString& format);

// The header sort marks: a column sorted ascending shows "↓" before its
// title, one sorted descending "↑".
inline const QChar kSortedAscending = QChar(0x2193);
inline const QChar kSortedDescending = QChar(0x2191);

struct SortStep {
    Qt::SortOrder order = Qt::AscendingOrder;
    QStringList headers; // the header texts with the marks moved
};

// A click on the header of a column: descending when the column shows the
// ascending mark, ascending otherwise; the mark moves to that column.
SortStep nextSort(const QStringList& headers, int column);

// The grid's generic comparison: as numbers when both texts are numbers,
// otherwise as texts ignoring case, Chinese in pinyin order. Negative, 0 or
// positive.
int compareGeneric(const QString& a, const QString& b);

} // namespace yq
