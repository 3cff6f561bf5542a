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

namespace {

const QCollator& collator()
{
    // Chinese texts in pinyin order, as users look them up.
    static thread_local const QCollator c = [] {
        QCollator c(QLocale(QLocale::Chinese, QLocale::China));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return c;
}

} // namespace

GenericSortKey::GenericSortKey(const QString& text)
{
    if (text.isEmpty())
        return;
    bool ok = false;
    m_number = text.trimmed().toDouble(&ok);
    m_kind = ok ? 1 : 2;
    if (!ok)
        m_key = collator().sortKey(text);
}

int GenericSortKey::compare(const GenericSortKey& other) const
{
    if (m_kind != other.m_kind)
        return m_kind < other.m_kind ? -1 : 1;
    if (m_kind == 1)
        return m_number < other.m_number ? -1 : (m_number > other.m_number ? 1 : 0);
    return m_kind == 2 ? m_key->compare(*other.m_key) : 0;
}

int compareGeneric(const QString& a, const QString& b)
{
    return GenericSortKey(a).compare(GenericSortKey(b));
}

} // namespace yq
