#include "ui/grid_format.h"

#include <QCollator>
#include <QLocale>

namespace yq {

QList<GridColumnFormat> parseGridFormat(const QString& format)
{
    QList<GridColumnFormat> out;
    if (format.isEmpty())
        return out;
    for (const QString& part : format.split(u'|')) {
        GridColumnFormat col;
        col.title = part;
        if (!part.isEmpty()) {
            const QChar sign = part.front();
            if (sign == u'^' || sign == u'<' || sign == u'>') {
                col.align = sign == u'^' ? Qt::AlignHCenter : sign == u'<' ? Qt::AlignLeft : Qt::AlignRight;
                col.title = part.mid(1);
            }
        }
        out << col;
    }
    return out;
}

namespace {

QString withoutMark(const QString& title)
{
    if (title.startsWith(kSortedAscending) || title.startsWith(kSortedDescending))
        return title.mid(1);
    return title;
}

} // namespace

SortStep nextSort(const QStringList& headers, int column)
{
    SortStep step;
    step.headers = headers;
    if (column < 0 || column >= headers.size())
        return step;
    const bool wasAscending = headers[column].startsWith(kSortedAscending);
    step.order = wasAscending ? Qt::DescendingOrder : Qt::AscendingOrder;
    // Every column loses its mark, so that only the sorted one shows one.
    for (QString& h : step.headers)
        h = withoutMark(h);
    step.headers[column].prepend(wasAscending ? kSortedDescending : kSortedAscending);
    return step;
}

int compareGeneric(const QString& a, const QString& b)
{
    bool okA = false;
    bool okB = false;
    const double x = a.trimmed().toDouble(&okA);
    const double y = b.trimmed().toDouble(&okB);
    if (okA && okB)
        return x < y ? -1 : (x > y ? 1 : 0);
    // Chinese texts in pinyin order, as users look them up.
    static thread_local const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Chinese, QLocale::China));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b);
}

} // namespace yq
