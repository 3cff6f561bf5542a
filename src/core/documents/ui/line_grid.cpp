#include "documents/ui/line_grid.h"

#include "seams/prompt.h"
#include "ui/enter_navigation.h"
#include "ui/field_events.h"
#include "ui/list_grid.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace yq {

namespace {

bool userFocus(QEvent* e)
{
    const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
    return r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason;
}

} // namespace

LineGrid::LineGrid(Prompt& prompt, const QString& format, QList<Column> columns, int rows, QWidget* parent)
    : QWidget(parent), m_prompt(prompt), m_columns(std::move(columns))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new ListGrid(QStringLiteral("MSH"), format, this);
    // Lines keep their order: a click on the header sorts nothing here.
    m_grid->horizontalHeader()->setSectionsClickable(false);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    layout->addWidget(m_grid);
    setDataRows(rows);

    for (int col = 0; col < m_columns.size(); ++col) {
        const Column& c = m_columns[col];
        if (c.editor == Editor::None || m_editors.contains(c.name))
            continue;
        QWidget* editor = nullptr;
        if (c.editor == Editor::Number) {
            auto* box = new QLineEdit(m_grid->viewport());
            box->setProperty(kOwnEnter, true);
            new EventHook(box, [this, box](QEvent* e) {
                if (e->type() == QEvent::KeyPress)
                    return numberKey(box, static_cast<QKeyEvent*>(e));
                if (e->type() == QEvent::FocusIn && userFocus(e) && numberFocus)
                    numberFocus(m_editRow, m_editCol, box);
                if (e->type() == QEvent::FocusOut && userFocus(e) && !m_placing)
                    commit(box);
                return false;
            });
            connect(box, &QLineEdit::textEdited, this, [this](const QString& text) {
                if (edited && !m_placing)
                    edited(m_editRow, m_editCol, text);
            });
            editor = box;
        } else if (c.editor == Editor::Date) {
            // An empty cell shows the date the editor had last.
            auto* date = new QDateEdit(QDate::currentDate(), m_grid->viewport());
            date->setCalendarPopup(true);
            date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
            new EventHook(date, [this, date](QEvent* e) {
                if (e->type() == QEvent::FocusOut && userFocus(e) && date->isVisible() && !m_placing &&
                    !date->calendarWidget()->isVisible())
                    commit(date);
                return false;
            });
            connect(date, &QDateEdit::dateChanged, this, [this, date] {
                if (!m_placing && date->isVisible())
                    setCell(m_editRow, m_editCol, date->date().toString(QStringLiteral("yyyy-MM-dd")));
            });
            editor = date;
        } else {
            auto* combo = new QComboBox(m_grid->viewport());
            combo->setEditable(c.editor == Editor::Combo);
            combo->setInsertPolicy(QComboBox::NoInsert);
            new EventHook(combo, [this, combo](QEvent* e) {
                if (e->type() == QEvent::FocusIn && userFocus(e) && fillList && !m_placing) {
                    // The list comes afresh each time; the hook may refuse.
                    const QString text = combo->currentText();
                    if (!fillList(m_editRow, m_editCol, combo)) {
                        combo->hide();
                        return false;
                    }
                    if (combo->isEditable() && combo->currentText().isEmpty())
                        combo->setEditText(text);
                    if (combo->lineEdit())
                        combo->lineEdit()->selectAll();
                }
                if (e->type() == QEvent::FocusOut && userFocus(e) && combo->isVisible() && !m_placing)
                    commit(combo);
                return false;
            });
            connect(combo, &QComboBox::activated, this, [this, combo](int index) {
                const QString text = combo->itemText(index);
                setCell(m_editRow, m_editCol, text);
                combo->hide();
                m_grid->setFocus();
                if (chosen)
                    chosen(m_editRow, m_editCol, text);
            });
            editor = combo;
        }
        editor->setObjectName(c.name);
        shadeOnFocus(editor);
        editor->hide();
        m_editors.insert(c.name, editor);
    }
    connect(m_grid, &ListGrid::clicked, this,
            [this](const QModelIndex& index) { openEditor(index.row() + 1, index.column()); });
    connect(m_grid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { hideEditors(); });
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { hideEditors(); });
}

QComboBox* LineGrid::combo(const QString& name) const
{
    return qobject_cast<QComboBox*>(m_editors.value(name));
}

QLineEdit* LineGrid::numberBox(const QString& name) const
{
    return qobject_cast<QLineEdit*>(m_editors.value(name));
}

QWidget* LineGrid::editorFor(int col) const
{
    if (col < 0 || col >= m_columns.size() || m_columns[col].editor == Editor::None)
        return nullptr;
    return m_editors.value(m_columns[col].name);
}

QString LineGrid::cell(int row, int col) const
{
    return m_grid->text(row, col);
}

void LineGrid::setCell(int row, int col, const QString& text)
{
    if (row >= 1 && row <= dataRows())
        m_grid->setText(row, col, text);
}

int LineGrid::dataRows() const
{
    return m_grid->dataRows();
}

void LineGrid::setDataRows(int rows)
{
    m_grid->setDataRows(rows);
    renumber();
    m_grid->stripe();
}

void LineGrid::clearLines()
{
    hideEditors();
    for (int r = 1; r <= dataRows(); ++r)
        for (int c = 1; c < m_grid->cols(); ++c)
            m_grid->setText(r, c, {});
    m_grid->setTopRow(1);
}

void LineGrid::resetRows(int rows)
{
    hideEditors();
    m_grid->clearRows();
    setDataRows(rows);
}

int LineGrid::appendLineRow()
{
    m_grid->setDataRows(dataRows() + 1);
    const int row = dataRows();
    m_grid->setText(row, 0, QString::number(row));
    m_grid->stripe();
    return row;
}

void LineGrid::renumber()
{
    for (int r = 1; r <= dataRows(); ++r)
        m_grid->setText(r, 0, QString::number(r));
}

void LineGrid::insertRowBelowCurrent()
{
    hideEditors();
    const int current = qMax(1, m_grid->currentRow());
    m_grid->setDataRows(dataRows() + 1);
    for (int r = dataRows(); r > current + 1; --r)
        for (int c = 1; c < m_grid->cols(); ++c)
            m_grid->setText(r, c, m_grid->text(r - 1, c));
    const int fresh = qMin(current + 1, dataRows());
    for (int c = 1; c < m_grid->cols(); ++c)
        m_grid->setText(fresh, c, {});
    renumber();
    m_grid->stripe();
    m_grid->setCurrentRow(fresh);
}

void LineGrid::removeCurrentRow()
{
    const int current = m_grid->currentRow();
    if (current < 1 || dataRows() <= 1)
        return;
    m_grid->removeRow(current);
    renumber();
    hideEditors();
    m_grid->stripe();
}

void LineGrid::hideEditors()
{
    for (QWidget* e : std::as_const(m_editors))
        e->hide();
}

void LineGrid::openEditor(int row, int col)
{
    hideEditors();
    QWidget* editor = editorFor(col);
    if (!editor || row < 1 || row > dataRows())
        return;
    if (beforeOpen && !beforeOpen(row, col))
        return;
    m_editRow = row;
    m_editCol = col;
    place(editor, row, col);
}

void LineGrid::place(QWidget* editor, int row, int col)
{
    m_placing = true;
    const QRect cellRect = m_grid->visualRect(m_grid->model()->index(row - 1, col));
    const QString text = cell(row, col);
    if (auto* box = qobject_cast<QLineEdit*>(editor)) {
        box->setGeometry(cellRect);
        box->setText(text);
    } else if (auto* date = qobject_cast<QDateEdit*>(editor)) {
        date->setGeometry(cellRect.x(), cellRect.y(), cellRect.width(), qMax(cellRect.height(), 22));
        const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            date->setDate(d);
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setGeometry(cellRect.x(), cellRect.y(), cellRect.width(), qMax(cellRect.height(), 22));
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text));
    }
    editor->show();
    editor->raise();
    m_placing = false;
    editor->setFocus(Qt::MouseFocusReason);
    if (auto* box = qobject_cast<QLineEdit*>(editor))
        box->selectAll();
}

void LineGrid::commit(QWidget* editor)
{
    if (!editor->isVisible() || m_editRow < 1)
        return;
    QString text;
    if (auto* box = qobject_cast<QLineEdit*>(editor)) {
        text = box->text().trimmed();
        box->clear();
    } else if (auto* date = qobject_cast<QDateEdit*>(editor)) {
        text = date->date().toString(QStringLiteral("yyyy-MM-dd"));
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        text = combo->currentText();
    }
    setCell(m_editRow, m_editCol, text);
    editor->hide();
    if (committed)
        committed(m_editRow, m_editCol, text);
}

bool LineGrid::numberKey(QLineEdit* box, QKeyEvent* key)
{
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        const int row = m_editRow;
        const int col = m_editCol;
        setCell(row, col, box->text().trimmed());
        const std::optional<QPair<int, int>> next = nextCell ? nextCell(row, col) : defaultNext(row, col);
        if (next) {
            // Leaving for the next cell writes back as leaving does.
            commit(box);
            m_grid->setCurrentIndex(m_grid->model()->index(next->first - 1, next->second));
            openEditor(next->first, next->second);
        } else {
            commit(box);
            m_grid->setFocus();
        }
        return true;
    }
    const QString text = key->text();
    if (text.isEmpty() || text[0].category() == QChar::Other_Control)
        return false; // editing keys: arrows, Backspace, Delete
    if (text.size() == 1 && (text[0].isDigit() || numberChars.contains(text[0])))
        return false;
    m_prompt.message(QStringLiteral("必须为数字!"));
    return true;
}

std::optional<QPair<int, int>> LineGrid::defaultNext(int row, int col) const
{
    // Figures left to right; after the last figure column, the first one of
    // the next row while that row holds a line.
    int first = -1;
    int last = -1;
    for (int c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].editor == Editor::Number) {
            if (first < 0)
                first = c;
            last = c;
        }
    if (col < last) {
        for (int c = col + 1; c <= last; ++c)
            if (m_columns[c].editor == Editor::Number)
                return QPair<int, int>{row, c};
    }
    if (row < dataRows() && !cell(row + 1, 1).trimmed().isEmpty())
        return QPair<int, int>{row + 1, first};
    return std::nullopt;
}

QList<QStringList> LineGrid::rowsText() const
{
    QList<QStringList> rows;
    for (int r = 1; r <= dataRows(); ++r)
        rows << m_grid->rowTexts(r);
    return rows;
}

void LineGrid::focusCell(int row, int col)
{
    m_grid->setCurrentIndex(m_grid->model()->index(row - 1, col));
    m_grid->setFocus();
}

} // namespace yq
