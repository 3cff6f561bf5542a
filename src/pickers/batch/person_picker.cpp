#include "pickers/batch/person_picker.h"

#include "db/db.h"
#include "ui/value_text.h"

#include <QSqlQuery>

namespace yq::batch {

using namespace Qt::Literals::StringLiterals;

namespace {

// The headers the dialog is designed with; the employee list keeps them.
const QStringList kDesignedHeaders = {u"编号"_s, u"部门"_s, u"姓名"_s};
const QList<int> kDesignedWidths = {1440, 1440, 1440};

struct LayoutFields {
    QString key;    // column 0: a space and this value
    QString col1;
    QString col2;   // empty: no column 2
};

LayoutFields fieldsOf(PersonLayout layout)
{
    switch (layout) {
    case PersonLayout::Employees: return {u"编号"_s, u"工种"_s, u"姓名"_s};
    case PersonLayout::Codes: return {u"编号"_s, u"名称"_s, {}};
    case PersonLayout::Sites: break;
    }
    return {u"工地编号"_s, u"工地名称"_s, {}};
}

} // namespace

ListSource defaultPersonSource(int mode, const Session& session)
{
    switch (personLayout(mode)) {
    case PersonLayout::Employees: return employeeList();
    case PersonLayout::Codes: return warehouseList(session);
    case PersonLayout::Sites: break;
    }
    return siteList(session);
}

PersonPicker::PersonPicker(Db& db, const Session& session, PersonPickRequest request)
    : m_db(db), m_request(std::move(request)), m_layout(personLayout(m_request.mode)),
      m_headers(kDesignedHeaders), m_widths(kDesignedWidths)
{
    m_source = m_request.source ? *m_request.source : defaultPersonSource(m_request.mode, session);
}

bool PersonPicker::load()
{
    return fill(std::nullopt);
}

bool PersonPicker::filter(const QString& keyword)
{
    return fill(keyword);
}

bool PersonPicker::fill(const std::optional<QString>& keyword)
{
    m_rows.clear();
    // The site list shows its own headers whether rows come or not; the
    // warehouse list only once it has rows.
    if (m_layout == PersonLayout::Sites) {
        m_headers = {u"工地编号"_s, u"工地名称"_s};
        m_widths = {1000, 5500};
    }
    const LayoutFields f = fieldsOf(m_layout);
    const bool ok = readList(m_db, m_source, keyword, [&](const QSqlQuery& q) {
        QStringList cells{QLatin1Char(' ') + valueText(q.value(f.key)), valueText(q.value(f.col1))};
        if (!f.col2.isEmpty())
            cells << valueText(q.value(f.col2));
        m_rows.append(std::move(cells));
    });
    if (m_layout == PersonLayout::Codes && m_rows.count() > 0) {
        m_headers = {u"编号"_s, u"名称"_s};
        m_widths = {1000, 5500};
    }
    m_rows.fillDone();
    return ok;
}

ConfirmOutcome PersonPicker::confirm()
{
    const PersonMode* mode = personMode(m_request.mode);
    if (!mode)
        return {true, true};
    const BatchTargets& t = m_request.targets;
    const ConfirmOutcome failed{false, false};
    switch (mode->rule) {
    case PersonRule::FirstToText: {
        const int r = m_rows.firstTicked();
        if (r < 0)
            break;
        if (!t.text || !t.text->setText(m_rows.text(r, 1)))
            return failed;
        m_rows.setTicked(r, false);
        break;
    }
    case PersonRule::AttendanceRows:
    case PersonRule::StaffRows:
        for (int r : m_rows.tickedRows()) {
            if (!t.grid)
                return failed;
            const QStringList cells = mode->rule == PersonRule::AttendanceRows
                ? QStringList{m_rows.text(r, 1), m_rows.text(r, 2), u"1"_s, u"0"_s, u"0"_s, u"0"_s}
                : QStringList{QString::number(t.grid->rows()), m_rows.text(r, 1), m_rows.text(r, 0), m_rows.text(r, 2)};
            if (!t.grid->appendRow(cells))
                return failed;
            m_rows.setTicked(r, false);
        }
        break;
    case PersonRule::SiteNames: {
        QStringList names;
        for (int r : m_rows.tickedRows()) {
            names << m_rows.text(r, 1);
            m_rows.setTicked(r, false);
        }
        if (!t.list || !t.list->setValues(names))
            return failed;
        break;
    }
    }
    return {true, mode->closesAfterConfirm()};
}

ConfirmOutcome PersonPicker::doubleClick(int row)
{
    m_rows.flipFlag();
    m_rows.setTicked(row, true);
    return confirm();
}

} // namespace yq::batch
