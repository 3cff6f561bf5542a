#include "ui/list_fill.h"

#include "ui/list_grid.h"
#include "ui/value_text.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSqlRecord>

namespace yq {

namespace {

// Leading and trailing spaces only; tabs and line breaks stay.
QString trimSpaces(const QString& s)
{
    int a = 0;
    int b = int(s.size());
    while (a < b && s[a] == u' ')
        ++a;
    while (b > a && s[b - 1] == u' ')
        --b;
    return s.mid(a, b - a);
}

struct FillRule {
    bool clear = false;
    bool trim = false;
    bool distinct = false;
    bool twoCols = false;
};

struct FillOutcome {
    bool ran = false;
    bool anyRow = false;
};

FillOutcome fillBox(Db& db, QComboBox* box, const QString& sql, const Args& args, FillRule rule)
{
    FillOutcome out;
    if (!box)
        return out;
    db.keepAlive();
    const QSignalBlocker block(box);
    const int indexBefore = box->currentIndex();
    const QString textBefore = box->currentText();
    bool cleared = !rule.clear;
    const auto clearOnce = [&] {
        if (!cleared) {
            box->clear();
            cleared = true;
        }
    };
    out.ran = db.forEach(sql, args, [&](const QSqlQuery& q) {
        clearOnce();
        out.anyRow = true;
        const QVariant v = q.value(0);
        if (isNothing(v))
            return;
        const QString raw = valueText(v);
        if (rule.distinct && box->findText(raw, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
            return;
        QString item = rule.trim ? trimSpaces(raw) : raw;
        if (rule.twoCols)
            item += QStringLiteral("  ") + (q.record().count() > 1 ? valueText(q.value(1)) : QString());
        box->addItem(item);
    });
    if (out.ran)
        clearOnce();
    // A box without a choice keeps none: adding items must not pick one.
    if (rule.clear && cleared) {
        box->setCurrentIndex(-1);
    } else if (indexBefore < 0) {
        box->setCurrentIndex(-1);
        if (box->isEditable())
            box->setEditText(textBefore);
    }
    return out;
}

} // namespace

void FillCombo(Db& db, QComboBox* box, const QString& sql, const Args& args)
{
    fillBox(db, box, sql, args, {.clear = true, .trim = true});
}

void AddCombo(Db& db, QComboBox* box, const QString& sql, const Args& args)
{
    fillBox(db, box, sql, args, {.trim = true});
}

void AddComboDistinct(Db& db, QComboBox* box, const QString& sql, const Args& args)
{
    fillBox(db, box, sql, args, {.trim = true, .distinct = true});
}

void FillComboKeep(Db& db, QComboBox* box, const QString& sql, const Args& args)
{
    fillBox(db, box, sql, args, {});
}

void FillComboTwoCols(Db& db, QComboBox* box, const QString& sql, const Args& args)
{
    fillBox(db, box, sql, args, {.clear = true, .twoCols = true});
}

bool FillComboFound(Db& db, QComboBox* box, const QString& sql, const Args& args)
{
    const FillOutcome out = fillBox(db, box, sql, args, {.clear = true});
    return out.ran && out.anyRow;
}

void FillList(Db& db, QListWidget* list, const QString& sql, const Args& args)
{
    if (!list)
        return;
    db.keepAlive();
    db.forEach(sql, args, [&](const QSqlQuery& q) {
        const QVariant v = q.value(0);
        if (!isNothing(v))
            list->addItem(valueText(v));
    });
}

int FillGrid(Db& db, ListGrid& grid, const QString& sql, const Args& args)
{
    db.keepAlive();
    QList<QStringList> rows;
    int width = -1;
    const bool ok = db.forEach(sql, args, [&](const QSqlQuery& q) {
        if (width < 0)
            width = q.record().count();
        QStringList cells;
        cells.reserve(width);
        for (int c = 0; c < width; ++c)
            cells << valueText(q.value(c));
        rows << std::move(cells);
    });
    if (!ok)
        return -1;
    grid.appendRows(rows);
    return int(rows.size());
}

} // namespace yq
