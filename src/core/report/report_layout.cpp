#include "report/report_layout.h"

#include "db/db.h"
#include "text/amount_in_words.h"
#include "ui/grid_format.h"
#include "ui/value_text.h"

#include <QRegularExpression>

#include <algorithm>
#include <numeric>

namespace yq {

namespace {

constexpr double kA4Width = 210;
constexpr double kA4Height = 297;
constexpr double kContinuousWidth = 241;
constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr double kCellPadding = 1.0;

struct Paper {
    double width = kA4Width;
    double height = kA4Height;
    double margin = 12;
    double left() const { return margin; }
    double right() const { return width - margin; }
    double top() const { return margin; }
    double bottom() const { return height - margin - 6; } // room for the page number
};

class Layouter {
public:
    Layouter(const ReportDefinition& def, const ReportData& data, const ReportFormulas& formulas, bool continuous)
        : m_def(def), m_data(data), m_formulas(formulas)
    {
        if (continuous) {
            m_paper.width = kContinuousWidth;
            m_paper.height = def.continuousHeight > 50 ? def.continuousHeight : 280;
            m_paper.margin = 8;
        } else if (def.landscape) {
            std::swap(m_paper.width, m_paper.height);
        }
        m_doc.title = expand(def.title);
        m_doc.paperMm = QSizeF(m_paper.width, m_paper.height);
        m_doc.continuous = continuous;
        m_rowHeight = std::max(5.0, def.fontSize * kMmPerPoint * 1.9);
        placeColumns();
    }

    ReportDocument run()
    {
        if (m_def.kind == ReportDefinition::Kind::Voucher)
            layoutVoucher();
        else
            layoutList();
        numberPages();
        return m_doc;
    }

private:
    // "{name}": a formula field, else the column of the first row; "{value}"
    // the group's value.
    QString expand(const QString& text, const QString& groupValue = QString()) const
    {
        static const QRegularExpression ref(QStringLiteral("\\{([^{}]+)\\}"));
        QString out;
        qsizetype last = 0;
        for (auto it = ref.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out += text.mid(last, m.capturedStart() - last);
            const QString name = m.captured(1);
            if (name == QLatin1String("value") && !groupValue.isNull())
                out += groupValue;
            else if (m_formulas.contains(name))
                out += m_formulas.value(name);
            else
                out += valueText(m_data.value(0, name));
            last = m.capturedEnd();
        }
        return out + text.mid(last);
    }

    void placeColumns()
    {
        const double room = m_paper.right() - m_paper.left();
        double fixed = 0;
        int open = 0;
        for (const ReportColumn& c : m_def.columns) {
            fixed += c.width;
            open += c.width > 0 ? 0 : 1;
        }
        const double share = open > 0 ? std::max(room - fixed, 10.0 * open) / open : 0;
        QList<double> widths;
        for (const ReportColumn& c : m_def.columns)
            widths << (c.width > 0 ? c.width : share);
        const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
        const double scale = total > room ? room / total : 1.0;
        double x = m_paper.left();
        for (double w : widths) {
            m_colX << x;
            m_colW << w * scale;
            x += w * scale;
        }
        m_tableRight = x;
    }

    void text(const QRectF& r, const QString& t, int flags, double pt, bool bold = false)
    {
        m_page->texts << ReportText{r, t, flags | Qt::AlignVCenter, pt, bold};
    }

    void hline(double y, double x1, double x2) { m_page->lines << QLineF(x1, y, x2, y); }

    void newPage()
    {
        m_doc.pages << ReportPage();
        m_page = &m_doc.pages.last();
        m_y = m_paper.top();
        const double w = m_paper.right() - m_paper.left();
        if (!m_def.title.isEmpty()) {
            text(QRectF(m_paper.left(), m_y, w, 9), expand(m_def.title), Qt::AlignHCenter, 16, true);
            m_y += 10;
        }
        for (const QString& s : m_def.subtitle) {
            text(QRectF(m_paper.left(), m_y, w, 6), expand(s), Qt::AlignHCenter, 10);
            m_y += 6;
        }
        fieldLines(m_def.header);
        m_y += 2;
        headingRow();
    }

    void fieldLines(const QList<QList<ReportField>>& lines)
    {
        const double w = m_paper.right() - m_paper.left();
        for (const QList<ReportField>& line : lines) {
            if (line.isEmpty())
                continue;
            const double fw = w / line.size();
            for (int i = 0; i < line.size(); ++i) {
                const ReportField& f = line[i];
                const QString value = expand(f.value);
                const QString t = f.label.isEmpty() ? value : f.label + QStringLiteral("：") + value;
                text(QRectF(m_paper.left() + i * fw, m_y, fw, 6.5), t, Qt::AlignLeft, 10);
            }
            m_y += 6.5;
        }
    }

    double fieldLinesHeight(const QList<QList<ReportField>>& lines) const
    {
        return 6.5 * std::count_if(lines.begin(), lines.end(), [](const auto& l) { return !l.isEmpty(); });
    }

    void headingRow()
    {
        hline(m_y, m_colX.value(0), m_tableRight);
        QStringList titles;
        QList<Qt::Alignment> aligns;
        for (const ReportColumn& c : m_def.columns) {
            titles << c.title;
            aligns << Qt::AlignHCenter;
        }
        cellsRow(titles, aligns, true);
    }

    // One table row with its bottom line and column lines.
    void cellsRow(const QStringList& cells, const QList<Qt::Alignment>& aligns, bool bold)
    {
        for (int c = 0; c < m_colX.size(); ++c) {
            const QRectF r(m_colX[c] + kCellPadding, m_y, m_colW[c] - 2 * kCellPadding, m_rowHeight);
            if (!cells.value(c).isEmpty())
                text(r, cells.value(c), aligns.value(c, Qt::AlignLeft), m_def.fontSize, bold);
            m_page->lines << QLineF(m_colX[c], m_y, m_colX[c], m_y + m_rowHeight);
        }
        m_page->lines << QLineF(m_tableRight, m_y, m_tableRight, m_y + m_rowHeight);
        m_y += m_rowHeight;
        hline(m_y, m_colX.value(0), m_tableRight);
    }

    // A row across the whole table (group headings, the amount in words).
    void spanRow(const QString& t, bool bold)
    {
        const double left = m_colX.value(0);
        text(QRectF(left + kCellPadding, m_y, m_tableRight - left - 2 * kCellPadding, m_rowHeight), t, Qt::AlignLeft,
             m_def.fontSize, bold);
        m_page->lines << QLineF(left, m_y, left, m_y + m_rowHeight) << QLineF(m_tableRight, m_y, m_tableRight, m_y + m_rowHeight);
        m_y += m_rowHeight;
        hline(m_y, left, m_tableRight);
    }

    void ensureRoom(double h)
    {
        if (!m_page || m_y + h > m_paper.bottom())
            newPage();
    }

    QStringList rowCells(int row) const
    {
        QStringList cells;
        for (const ReportColumn& c : m_def.columns)
            cells << formatReportValue(m_data.value(row, c.field), c.format);
        return cells;
    }

    QList<Qt::Alignment> columnAligns() const
    {
        QList<Qt::Alignment> a;
        for (const ReportColumn& c : m_def.columns)
            a << c.align;
        return a;
    }

    // Sums of the total columns over some rows, nothing for the others.
    QList<double> sums(const QList<int>& rows) const
    {
        QList<double> out(m_def.columns.size(), 0.0);
        for (int c = 0; c < m_def.columns.size(); ++c)
            if (m_def.columns[c].total)
                for (int r : rows)
                    out[c] += m_data.value(r, m_def.columns[c].field).toDouble();
        return out;
    }

    void totalsRow(const QString& label, const QList<int>& rows)
    {
        const QList<double> s = sums(rows);
        QStringList cells;
        for (int c = 0; c < m_def.columns.size(); ++c)
            cells << (m_def.columns[c].total ? formatReportValue(s[c], m_def.columns[c].format) : QString());
        // The label takes the first column unless that one carries a total.
        if (!m_def.columns.isEmpty() && !m_def.columns[0].total)
            cells[0] = label;
        QList<Qt::Alignment> aligns = columnAligns();
        if (!aligns.isEmpty())
            aligns[0] = Qt::AlignHCenter;
        cellsRow(cells, aligns, true);
    }

    void layoutList()
    {
        QList<int> order(m_data.rows.size());
        std::iota(order.begin(), order.end(), 0);
        // Groups run in the order of their values; rows keep theirs within.
        QList<QList<int>> groups;
        if (m_def.group) {
            const QString field = m_def.group->field;
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                return compareGeneric(valueText(m_data.value(a, field)), valueText(m_data.value(b, field))) < 0;
            });
            for (int r : order) {
                if (groups.isEmpty()
                    || valueText(m_data.value(groups.last().first(), field)) != valueText(m_data.value(r, field)))
                    groups << QList<int>();
                groups.last() << r;
            }
        } else {
            groups << order;
        }
        newPage();
        const QList<Qt::Alignment> aligns = columnAligns();
        for (const QList<int>& rows : groups) {
            if (m_def.group && !m_def.group->header.isEmpty()) {
                ensureRoom(2 * m_rowHeight);
                spanRow(expand(m_def.group->header, valueText(m_data.value(rows.value(0), m_def.group->field))), true);
            }
            for (int r : rows) {
                ensureRoom(m_rowHeight);
                cellsRow(rowCells(r), aligns, false);
            }
            if (m_def.group && !rows.isEmpty()) {
                ensureRoom(m_rowHeight);
                totalsRow(m_def.group->subtotal, rows);
            }
        }
        if (!m_def.totalLabel.isEmpty()) {
            ensureRoom(m_rowHeight);
            totalsRow(m_def.totalLabel, order);
        }
        if (!m_def.footer.isEmpty()) {
            ensureRoom(2 + fieldLinesHeight(m_def.footer));
            m_y += 2;
            fieldLines(m_def.footer);
        }
    }

    // A voucher repeats its heading and header fields on every page and ends
    // with the totals, the amount in words and the signatures.
    void layoutVoucher()
    {
        const bool words = !m_def.wordsLabel.isEmpty();
        const double closing = (m_def.totalLabel.isEmpty() ? 0 : m_rowHeight) + (words ? m_rowHeight : 0) + 2
                               + fieldLinesHeight(m_def.footer);
        QList<int> all(m_data.rows.size());
        std::iota(all.begin(), all.end(), 0);
        const QList<Qt::Alignment> aligns = columnAligns();
        int next = 0;
        do {
            newPage();
            // At least one line per page, however small the paper.
            bool placed = false;
            while (next < all.size() && (!placed || m_y + m_rowHeight + closing <= m_paper.bottom())) {
                cellsRow(rowCells(next), aligns, false);
                ++next;
                placed = true;
            }
        } while (next < all.size());
        if (!m_def.totalLabel.isEmpty())
            totalsRow(m_def.totalLabel, all);
        if (words) {
            double sum = 0;
            for (int r : all)
                sum += m_data.value(r, m_def.wordsSum).toDouble();
            spanRow(m_def.wordsLabel + QStringLiteral("：") + AmountInWords(sum), false);
        }
        m_y += 2;
        fieldLines(m_def.footer);
    }

    void numberPages()
    {
        const int n = int(m_doc.pages.size());
        for (int i = 0; i < n; ++i) {
            m_page = &m_doc.pages[i];
            text(QRectF(m_paper.left(), m_paper.height - m_paper.margin - 5, m_paper.right() - m_paper.left(), 5),
                 QStringLiteral("第 %1 页，共 %2 页").arg(i + 1).arg(n), Qt::AlignHCenter, 8);
        }
    }

    const ReportDefinition& m_def;
    const ReportData& m_data;
    const ReportFormulas& m_formulas;
    Paper m_paper;
    ReportDocument m_doc;
    ReportPage* m_page = nullptr;
    double m_y = 0;
    double m_rowHeight = 6;
    QList<double> m_colX;
    QList<double> m_colW;
    double m_tableRight = 0;
};

} // namespace

ReportDocument layoutReport(const ReportDefinition& def, const ReportData& data, const ReportFormulas& formulas,
                            bool continuous)
{
    return Layouter(def, data, formulas, continuous).run();
}

namespace {

// About how wide a text prints at the table's 9 points, in mm.
double printedWidth(const QString& text)
{
    double w = 0;
    for (const QChar c : text)
        w += c.unicode() >= 0x2E80 ? 3.4 : 1.9;
    return w;
}

} // namespace

ReportDefinition plainListDefinition(const ReportData& data, const QString& title)
{
    ReportDefinition def;
    def.title = title;
    double total = 0;
    for (int c = 0; c < data.columns.size(); ++c) {
        ReportColumn col;
        col.field = data.columns[c];
        col.title = data.columns[c];
        double widest = printedWidth(col.title);
        bool numeric = !data.rows.isEmpty();
        for (int r = 0; r < std::min<qsizetype>(data.rows.size(), 200); ++r) {
            const QVariant v = data.rows[r].value(c);
            widest = std::max(widest, printedWidth(valueText(v)));
            const int type = v.typeId();
            numeric = numeric && (isNothing(v) || type == QMetaType::Double || type == QMetaType::Int
                                  || type == QMetaType::LongLong);
        }
        col.width = std::clamp(widest + 2 * kCellPadding + 1, 10.0, 60.0);
        col.align = numeric ? Qt::AlignRight : Qt::AlignLeft;
        total += col.width;
        def.columns << col;
    }
    def.landscape = total > kA4Width - 24;
    return def;
}

} // namespace yq
