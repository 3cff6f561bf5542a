#pragma once

#include <QCollatorSortKey>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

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

// The grid's generic order: empty cells first, then numbers by value, then
// texts ignoring case, Chinese in pinyin order. A key is worked out once per
// cell, so that sorting 10^5 rows stays quick.
class GenericSortKey {
public:
    explicit GenericSortKey(const QString& text);
    int compare(const GenericSortKey& other) const; // negative, 0 or positive

private:
    int m_kind = 0; // 0 empty, 1 number, 2 text
    double m_number = 0;
    std::optional<QCollatorSortKey> m_key; // texts only
};

int compareGeneric(const QString& a, const QString& b);

} // namespace yq
