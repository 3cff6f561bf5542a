#include "pickers/generic/generic_picker.h"

#include "seams/modal_runner.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_grid.h"
#include "ui/window_registry.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace yq::pickers {

GenericPicker::GenericPicker(AppContext& ctx, PickRequest request, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_request(std::move(request))
{
    setObjectName(QStringLiteral("银行帐号查询"));
    setWindowTitle(m_request.caption.isEmpty() ? QStringLiteral("银行帐号查询") : m_request.caption);

    auto* search = new QToolBar(this);
    search->setObjectName(QStringLiteral("VsToolBar1(1)"));
    auto* label = new QLabel(QStringLiteral("名称关键字快速查询"), search);
    label->setObjectName(QStringLiteral("LabPm"));
    m_keyword = new QLineEdit(search);
    m_keyword->setObjectName(QStringLiteral("TxtPm"));
    search->addWidget(label);
    search->addWidget(m_keyword);

    m_grid = new ListGrid(this);
    m_grid->setObjectName(QStringLiteral("MSF"));

    auto* actions = new QToolBar(this);
    actions->setObjectName(QStringLiteral("VsToolBar1(0)"));
    m_add = new QToolButton(actions);
    m_add->setObjectName(QStringLiteral("CmdAdd"));
    m_add->setText(QStringLiteral("添加"));
    auto* ok = new QToolButton(actions);
    ok->setObjectName(QStringLiteral("Cmd1"));
    ok->setText(QStringLiteral("确定"));
    // Beside the bar, not in it: a toolbar moves what does not fit into its
    // overflow menu, where the hint would never be seen.
    auto* hint = new QLabel(QStringLiteral("选中供应商，点击确定按钮即可。为了方便找到您需要的记录，可以点击列表头中任意一列进行排序。"),
                            this);
    hint->setObjectName(QStringLiteral("Label1(1)"));
    hint->setWordWrap(true);
    actions->addWidget(m_add);
    actions->addWidget(ok);
    m_add->setVisible(m_request.showAdd);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(search);
    layout->addWidget(m_grid, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(actions);
    bottom->addWidget(hint, 1);
    layout->addLayout(bottom);
    resize(620, 460);

    connect(ok, &QToolButton::clicked, this, &GenericPicker::choose);
    connect(m_add, &QToolButton::clicked, this, &GenericPicker::add);
    connect(m_grid, &ListGrid::rowDoubleClicked, this, [this] {
        if (m_grid->currentRow() < 1)
            return;
        choose();
    });
    connect(m_keyword, &QLineEdit::textChanged, this, &GenericPicker::filter);
    reload();
}

void GenericPicker::show(const PickTable& table)
{
    m_grid->clearRows();
    const PickMode* mode = pickMode(m_request.mode);
    const bool numbered = mode && pickLists()[mode->list].numbered;
    m_grid->setFixedCols(numbered ? 1 : 0);
    // The column count wins over the header's segments (a column without title).
    QString format = table.layout.format;
    for (int n = format.isEmpty() ? 0 : int(format.count(QLatin1Char('|'))) + 1; n < table.layout.columns; ++n)
        format += QLatin1Char('|');
    m_grid->setFormat(format);
    for (int c = 0; c < table.layout.widths.size(); ++c)
        m_grid->setColWidthTwips(c, table.layout.widths[c]);
    QList<QStringList> rows;
    rows.reserve(table.rows.size());
    for (const QStringList& cells : table.rows)
        rows.append(numbered ? cells.mid(1) : cells);
    m_grid->appendRows(rows);
}

void GenericPicker::reload()
{
    show(loadPickTable(m_ctx.db(), m_ctx.session(), m_request.mode, m_request.callerValue));
}

void GenericPicker::filter(const QString& keyword)
{
    show(loadPickTable(m_ctx.db(), m_ctx.session(), m_request.mode, m_request.callerValue, keyword));
}

void GenericPicker::choose()
{
    const int row = m_grid->currentRow();
    if (row < 1)
        return;
    m_chosen = pickResult(m_request.mode, m_grid->rowTexts(row));
    accept();
}

void GenericPicker::add()
{
    const PickMode* mode = pickMode(m_request.mode);
    if (mode && mode->add) {
        if (m_ctx.session().hasRight(mode->add->right)) {
            WindowArgs args;
            args.values.insert(QStringLiteral("tab"), 0);
            m_ctx.windows().openModal(mode->add->window, m_ctx, args, this);
        } else {
            m_ctx.prompt().message(mode->add->refusal);
        }
    }
    // Records added in the opened window show at once; the keyword stays typed.
    reload();
}

std::optional<PickResult> pickOne(AppContext& ctx, const PickRequest& request, QWidget* parent)
{
    GenericPicker picker(ctx, request, parent);
    ctx.modalRunner().run(picker);
    return picker.chosen();
}

void fillCallerFields(QWidget& caller, int mode, const PickResult& result)
{
    const PickMode* m = pickMode(mode);
    if (!m)
        return;
    for (const auto& [name, column] : m->fills) {
        QWidget* w = caller.findChild<QWidget*>(name);
        const QString value = result.cells.value(column);
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->setText(value);
        else if (auto* box = qobject_cast<QComboBox*>(w))
            box->setEditText(value);
        else if (auto* text = qobject_cast<QPlainTextEdit*>(w))
            text->setPlainText(value);
    }
}

void registerPickerWindows(WindowRegistry& registry)
{
    registry.add(QStringLiteral("银行帐号查询"), [](AppContext& ctx, const WindowArgs& args, QWidget* parent) -> QDialog* {
        PickRequest request;
        request.mode = args.values.value(QStringLiteral("mode"), 0).toInt();
        request.caption = args.caption;
        request.showAdd = args.values.value(QStringLiteral("showAdd"), true).toBool();
        request.callerValue = args.values.value(QStringLiteral("callerValue")).toString();
        return new GenericPicker(ctx, request, parent);
    });
}

} // namespace yq::pickers
