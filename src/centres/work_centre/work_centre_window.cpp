#include "centres/work_centre/work_centre_window.h"

#include "centres/work_centre/work_dispatch.h"
#include "db/db.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_grid.h"
#include "ui/window_registry.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace yq::workcentre {

namespace {

const QString kName = QStringLiteral("FrmDjShZx");

QWidget* bar(const QString& name, QWidget* parent, QHBoxLayout*& layout)
{
    auto* w = new QFrame(parent);
    w->setObjectName(name);
    w->setFrameShape(QFrame::StyledPanel);
    layout = new QHBoxLayout(w);
    layout->setContentsMargins(6, 4, 6, 4);
    return w;
}

QLabel* label(const QString& name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

} // namespace

WorkCentreWindow::WorkCentreWindow(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(kName);
    setWindowTitle(QStringLiteral("我的工作单"));

    QHBoxLayout* top = nullptr;
    QWidget* topBar = bar(QStringLiteral("VsToolBar1(0)"), this, top);
    auto* exit = new QPushButton(QStringLiteral("退出"), topBar);
    exit->setObjectName(QStringLiteral("Cmd(1)"));
    top->addWidget(exit);
    top->addWidget(label(QStringLiteral("Label1(0)"), QStringLiteral("待处理的单据:"), topBar), 1);

    auto* outer = new QFrame(this);
    outer->setObjectName(QStringLiteral("Pic1(1)"));
    auto* inner = new QFrame(outer);
    inner->setObjectName(QStringLiteral("Pic1(0)"));
    m_grid = new ListGrid(QStringLiteral("MSF"), QStringLiteral("^序号|>单据编号|>审核名称|<备注"), inner);
    m_grid->setColWidthsTwips({800, 1800, 3000, 3000});
    const std::pair<QWidget*, QWidget*> nested[] = {{outer, inner}, {inner, m_grid}};
    for (const auto& [frame, content] : nested) {
        auto* l = new QVBoxLayout(frame);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(content);
    }

    QHBoxLayout* bottom = nullptr;
    QWidget* bottomBar = bar(QStringLiteral("VsToolBar1(1)"), this, bottom);
    m_noPopUp = new QCheckBox(QStringLiteral("不再自动弹框提示"), bottomBar);
    m_noPopUp->setObjectName(QStringLiteral("CK"));
    bottom->addWidget(m_noPopUp);
    bottom->addWidget(label(QStringLiteral("Label4"),
                            QStringLiteral("注意：用鼠标单击想要查看操作的单据，系统将自动显示单据功能操作窗口"), bottomBar),
                      1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(topBar);
    layout->addWidget(outer, 1);
    layout->addWidget(bottomBar);
    resize(760, 480); // the four columns without a scroll bar

    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // The model's rows are the data rows; the header is row 0.
        clickRow(index.row() + 1);
    });
    connect(m_noPopUp, &QCheckBox::clicked, this, &WorkCentreWindow::popUpChanged);

    reload();
}

void WorkCentreWindow::reload()
{
    const QList<WorkItem> items =
        buildWorkList(m_ctx.db(), m_ctx.session(), m_ctx.windows(), m_ctx.clock().now().date());
    showItems(items);
    m_noPopUp->setChecked(m_ctx.session().displayTk == 1);
}

void WorkCentreWindow::showItems(const QList<WorkItem>& items)
{
    QList<QStringList> rows;
    rows.reserve(items.size());
    for (const WorkItem& i : items)
        rows << QStringList{i.key, i.text, i.remark};
    m_grid->clearRows();
    m_grid->appendRows(rows);
    setProperty("WorkCount", int(items.size()));
}

void WorkCentreWindow::clickRow(int row)
{
    if (row < 1 || row > m_grid->dataRows())
        return;
    const WorkItem item{m_grid->text(row, 1), m_grid->text(row, 2), m_grid->text(row, 3)};
    if (dispatchWorkItem(m_ctx, item, this) == Dispatched::Done)
        removeItem(item);
}

void WorkCentreWindow::removeItem(const WorkItem& item)
{
    // The list may have been built again while the item's window was open:
    // the item is found again by what it shows, not by its old row.
    for (int r = 1; r <= m_grid->dataRows(); ++r)
        if (m_grid->text(r, 1) == item.key && m_grid->text(r, 2) == item.text && m_grid->text(r, 3) == item.remark) {
            m_grid->removeRow(r);
            return;
        }
}

void WorkCentreWindow::popUpChanged(bool ticked)
{
    // The user's own row, by his id: another user of the same name keeps his choice.
    const int changed = m_ctx.db().exec(QStringLiteral("update 用户表 set DisplayTk = ? where PersonID = ?"),
                                        {ticked ? 1 : 0, m_ctx.session().curUserId});
    if (changed != 1) {
        m_noPopUp->setChecked(m_ctx.session().displayTk == 1);
        m_ctx.prompt().message(QStringLiteral("操作数据库失败或网络中断,请稍后再试！"));
        return;
    }
    Session session = m_ctx.session();
    session.displayTk = ticked ? 1 : 0;
    m_ctx.setSession(session);
}

void registerWorkCentreWindows(WindowRegistry& registry)
{
    registry.add(kName, [](AppContext& ctx, const WindowArgs&, QWidget* parent) -> QDialog* {
        return new WorkCentreWindow(ctx, parent);
    });
}

} // namespace yq::workcentre
