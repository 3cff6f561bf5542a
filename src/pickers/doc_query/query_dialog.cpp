#include "pickers/doc_query/query_dialog.h"

#include "pickers/generic/generic_picker.h"

#include "pickers/batch/batch_open.h"
#include "pickers/batch/batch_targets.h"
#include "pickers/doc_query/query_filter.h"
#include "seams/modal_runner.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/screen_fit.h"
#include "ui/window_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace yq::docquery {

namespace {

const QColor kWhite(255, 255, 255);

void paintBase(QWidget* box, const QColor& color)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, color);
    box->setPalette(p);
}

} // namespace

QueryDialog::QueryDialog(AppContext& ctx, const QueryCode* code, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_code(code)
{
}

QWidget* QueryDialog::control(const QString& name) const
{
    return findChild<QWidget*>(name);
}

QString QueryDialog::textOf(const QString& name) const
{
    QWidget* w = control(name);
    if (auto* box = qobject_cast<QComboBox*>(w))
        return box->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* tick = qobject_cast<QAbstractButton*>(w))
        return tick->isChecked() ? QStringLiteral("1") : QString();
    return {};
}

void QueryDialog::setTextOf(const QString& name, const QString& text)
{
    QWidget* w = control(name);
    if (auto* box = qobject_cast<QComboBox*>(w)) {
        box->setCurrentIndex(-1);
        box->setEditText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(text);
    }
}

void QueryDialog::applyLayout()
{
    if (!m_code)
        return;
    const Layout& l = m_code->layout;
    setWindowTitle(l.caption);
    for (const auto& [name, caption] : l.labels)
        if (auto* label = qobject_cast<QLabel*>(control(name)))
            label->setText(caption);
    for (const QString& name : l.shown)
        if (QWidget* w = control(name))
            w->setVisible(true);
    for (const QString& name : l.hidden)
        if (QWidget* w = control(name))
            w->setVisible(false);
    for (const QString& name : l.enabled)
        if (QWidget* w = control(name))
            w->setEnabled(true);
    for (const QString& name : l.disabled)
        if (QWidget* w = control(name))
            w->setEnabled(false);
    if (!l.panel.isEmpty())
        if (QWidget* w = control(l.panel))
            w->setVisible(true);
    for (auto it = l.loadLists.cbegin(); it != l.loadLists.cend(); ++it)
        if (auto* box = qobject_cast<QComboBox*>(control(it.key())))
            loadList(box, it.value());
}

void QueryDialog::watchBox(QWidget* box)
{
    box->installEventFilter(this);
}

bool QueryDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QWidget*>(watched);
    if (box && event->type() == QEvent::FocusIn) {
        paintBase(box, kFocusShade);
        if (auto* edit = qobject_cast<QLineEdit*>(box))
            edit->selectAll();
        if (auto* combo = qobject_cast<QComboBox*>(box))
            boxFocused(combo);
    } else if (box && event->type() == QEvent::FocusOut) {
        paintBase(box, kWhite);
    }
    return QDialog::eventFilter(watched, event);
}

void QueryDialog::boxFocused(QComboBox* box)
{
    if (!m_code)
        return;
    const auto it = m_code->layout.focusLists.constFind(box->objectName());
    if (it != m_code->layout.focusLists.constEnd())
        loadList(box, it.value());
}

bool QueryDialog::loadList(QComboBox* box, const BoxList& list)
{
    for (const ListNeed& need : list.needs) {
        if (!textOf(need.box).trimmed().isEmpty())
            continue;
        m_ctx.prompt().message(need.message);
        if (need.moveFocus)
            focusBox(need.box);
        return false;
    }
    if (!list.items.isEmpty()) {
        box->clear();
        box->addItems(list.items);
        box->setCurrentIndex(-1);
    }
    for (const ListQuery& q : list.queries) {
        QString sql = q.sql;
        Args args;
        for (const QString& name : q.argBoxes)
            args << textOf(name).trimmed();
        if (!q.scopeColumn.isEmpty()) {
            const SqlClause scope = m_ctx.session().sites.in(q.scopeColumn);
            sql += scope.sql;
            args << scope.args;
        }
        if (q.keep)
            FillComboKeep(m_ctx.db(), box, sql, args);
        else
            FillCombo(m_ctx.db(), box, sql, args);
    }
    return true;
}

void QueryDialog::focusBox(const QString& name)
{
    QWidget* w = control(name);
    if (!w)
        return;
    w->setFocus(Qt::OtherFocusReason);
    // A window that is not active yet gets no focus event: load the list here.
    if (QApplication::focusWidget() != w)
        if (auto* box = qobject_cast<QComboBox*>(w))
            boxFocused(box);
}

BoxValues QueryDialog::filledBoxes(bool trimmed) const
{
    BoxValues values;
    if (!m_code)
        return values;
    for (const Condition& c : m_code->filter.conditions) {
        const QString text = textOf(c.box);
        if (!(trimmed ? text.trimmed() : text).isEmpty())
            values.insert(c.box, text);
    }
    return values;
}

bool QueryDialog::runQueryFor(const BoxValues& values, const QString& refusal)
{
    if (!m_code)
        return false;
    const auto statement = buildStatement(m_code->filter, values, m_ctx.session());
    if (!statement) {
        m_ctx.prompt().message(refusal, kPromptCaption, Prompt::Icon::None);
        return false;
    }
    m_outcome = runQuery(m_ctx.db(), *m_code, *statement);
    if (m_outcome.status == QueryStatus::Empty)
        m_ctx.prompt().message(QStringLiteral("对不起，没有您要查询的结果！"), kPromptCaption, Prompt::Icon::None);
    else if (m_outcome.status == QueryStatus::Failed)
        m_ctx.prompt().message(QStringLiteral("查询信息出错！"), kPromptCaption, Prompt::Icon::None);
    return true;
}

void QueryDialog::pickFirstTicked(int batchMode, const QString& box)
{
    auto* combo = qobject_cast<QComboBox*>(control(box));
    if (!combo)
        return;
    // The picker lists the user's sites or warehouses itself and writes the
    // first ticked row into the box; nothing ticked leaves the box as it was.
    batch::ComboTarget target(combo);
    batch::PersonPickRequest request{batchMode};
    request.targets.text = &target;
    batch::openPersonPicker(m_ctx, request, this);
}

std::optional<QueryDialog::PickedRow> QueryDialog::pickOne(int pickMode, const QString& caption, bool showAdd)
{
    // The generic picker hands the chosen row back; closed without a choice
    // it gives an empty row.
    const auto chosen = pickers::pickOne(m_ctx, {pickMode, caption, showAdd}, this);
    PickedRow row;
    if (chosen) {
        row.cells = chosen->cells;
        row.r1 = chosen->r1;
    }
    return row;
}

void QueryDialog::pickFirstCell(int pickMode, const QString& caption, const QString& box)
{
    const auto row = pickOne(pickMode, caption, false);
    if (row && !row->cells.value(0).isEmpty())
        setTextOf(box, row->cells.value(0));
}

void QueryDialog::pickR1(int pickMode, const QString& caption, const QString& box)
{
    // A picker closed without a choice empties the box.
    if (const auto row = pickOne(pickMode, caption, true))
        setTextOf(box, row->r1);
}

void QueryDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
}

void QueryDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isVisible())
        centreOnScreen(this);
}

} // namespace yq::docquery
