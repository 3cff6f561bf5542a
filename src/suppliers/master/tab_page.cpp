#include "suppliers/master/tab_page.h"

#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_grid.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

namespace yq::suppliers {

TabPage::TabPage(AppContext& ctx, const QString& panelName, QWidget* parent) : QWidget(parent), m_ctx(ctx)
{
    setObjectName(panelName);
    auto* layout = new QVBoxLayout(this);
    m_fields = new QGridLayout;
    layout->addLayout(m_fields);
}

bool TabPage::CheckTabInput()
{
    if (const CheckResult problem = check()) {
        showProblem(*problem);
        return false;
    }
    return true;
}

bool TabPage::SaveTab()
{
    const SaveResult r = write();
    if (!r.ok && !r.message.isEmpty())
        m_ctx.prompt().message(r.message);
    return r.ok;
}

void TabPage::LoadTabList()
{
    reload();
    m_state = EditState::Idle;
}

void TabPage::saveKey()
{
    if (!CheckTabInput())
        return;
    if (m_state == EditState::Adding) {
        if (const CheckResult taken = duplicate()) {
            showProblem(*taken);
            return;
        }
    }
    if (!SaveTab())
        return;
    afterWrite();
    LoadTabList();
    if (m_ctx.prompt().ask(QStringLiteral("保存成功，是否继续添加下一条记录?")))
        startAdd();
}

void TabPage::deleteKey(const QString& question)
{
    if (!m_ctx.prompt().ask(question))
        return;
    const EditState before = m_state;
    m_state = EditState::Deleting;
    if (!SaveTab()) {
        // A later 保存 must not delete without being asked again.
        m_state = before;
        return;
    }
    afterWrite();
    LoadTabList();
}

void TabPage::showProblem(const InputProblem& problem)
{
    m_ctx.prompt().message(problem.message);
    if (problem.focus.isEmpty())
        return;
    if (auto* w = findChild<QWidget*>(problem.focus))
        w->setFocus(Qt::OtherFocusReason);
}

QToolBar* TabPage::addToolbar(const QString& name, const QStringList& captions)
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(name);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const QString& c : captions)
        m_toolbar->addAction(c);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, m_toolbar);
    return m_toolbar;
}

QAction* TabPage::key(int n) const
{
    const QList<QAction*> actions = m_toolbar ? m_toolbar->actions() : QList<QAction*>();
    return n >= 1 && n <= actions.size() ? actions[n - 1] : nullptr;
}

void TabPage::enableKeys(std::initializer_list<int> on, std::initializer_list<int> off)
{
    for (int n : on)
        if (QAction* a = key(n))
            a->setEnabled(true);
    for (int n : off)
        if (QAction* a = key(n))
            a->setEnabled(false);
}

QLabel* TabPage::addLabel(const QString& text, int row, int col, const QString& name)
{
    auto* label = new QLabel(text, this);
    if (!name.isEmpty())
        label->setObjectName(name);
    m_fields->addWidget(label, row, col);
    return label;
}

QLineEdit* TabPage::addLine(const QString& name, const QString& label, int row, int col, int span)
{
    if (!label.isEmpty())
        addLabel(label, row, col);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    m_fields->addWidget(edit, row, col + 1, 1, span);
    return edit;
}

QComboBox* TabPage::addCombo(const QString& name, const QString& label, int row, int col, const QStringList& items,
                             int span)
{
    if (!label.isEmpty())
        addLabel(label, row, col);
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setCurrentIndex(-1);
    m_fields->addWidget(box, row, col + 1, 1, span);
    return box;
}

ListGrid* TabPage::addGrid(const QString& name, const QString& format, int fixedCols, const QList<int>& widthsTwips)
{
    auto* grid = new ListGrid(name, format, this);
    grid->setFixedCols(fixedCols);
    layout()->addWidget(grid);
    m_widths.insert(grid, widthsTwips);
    applyWidths(grid);
    return grid;
}

void TabPage::applyWidths(ListGrid* grid)
{
    const QList<int> widths = m_widths.value(grid);
    for (int c = 0; c < widths.size(); ++c)
        grid->setColWidthTwips(c, widths[c]);
}

QLineEdit* TabPage::line(const QString& name) const
{
    return findChild<QLineEdit*>(name);
}

QComboBox* TabPage::combo(const QString& name) const
{
    return findChild<QComboBox*>(name);
}

QString TabPage::text(const QString& name) const
{
    if (const QLineEdit* e = line(name))
        return e->text();
    if (const QComboBox* b = combo(name))
        return b->currentText();
    return {};
}

void TabPage::setText(const QString& name, const QString& text)
{
    if (QLineEdit* e = line(name)) {
        e->setText(text);
    } else if (QComboBox* b = combo(name)) {
        const QSignalBlocker block(b);
        b->setCurrentIndex(-1);
        b->setEditText(text);
    }
}

void TabPage::clearFields(const QStringList& names)
{
    for (const QString& n : names)
        setText(n, QString());
}

void TabPage::fillGrid(ListGrid* grid, const GridRows& rows, const QString& format)
{
    const QSignalBlocker block(grid);
    grid->clearRows();
    if (!format.isEmpty()) {
        grid->setFormat(format);
        applyWidths(grid);
    }
    grid->appendRows(rows);
}

} // namespace yq::suppliers
