#include "pickers/batch/material_picker_window.h"

#include "pickers/batch/pick_list_view.h"
#include "pickers/batch/pick_rows_model.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/screen_fit.h"
#include "ui/window_registry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace yq::batch {

namespace {

const QString kMaterialSetup = QStringLiteral("原材料参数设置");
constexpr int kColumnTwips = 1440;

} // namespace

MaterialPickerWindow::MaterialPickerWindow(AppContext& ctx, MaterialPickRequest request, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_picker(ctx.db(), std::move(request))
{
    setObjectName(QStringLiteral("批量选取"));
    const QString caption = m_picker.request().caption;
    setWindowTitle(caption.isEmpty() ? QStringLiteral("批量选取") : caption);
    resize(900, 480);

    m_model = new PickRowsModel(m_picker.rows(), this);
    m_keywordLabel = new QLabel(QStringLiteral("二级类别或材料编号或品名关键字快速搜索"), this);
    m_keywordLabel->setObjectName(QStringLiteral("LabPm"));
    m_keyword = new QLineEdit(this);
    m_keyword->setObjectName(QStringLiteral("TxtPm"));
    m_keywordLabel->hide();
    m_keyword->hide();
    m_list = makePickListView(m_model, this, [this](int col) { m_picker.columnClick(col); });
    m_model->setHeaders(m_picker.headers());
    QLabel* hint = makePickHint(this);

    auto* confirm = new QPushButton(QStringLiteral("确定"), this);
    confirm->setObjectName(QStringLiteral("Cmd(0)"));
    auto* exit = new QPushButton(QStringLiteral("退出"), this);
    exit->setObjectName(QStringLiteral("Cmd(1)"));
    auto* add = new QPushButton(QStringLiteral("增加"), this);
    add->setObjectName(QStringLiteral("CmdAdd"));
    for (QPushButton* b : {confirm, exit, add})
        b->setAutoDefault(false);
    // Without the master data window in this program there is nothing to add with.
    add->setVisible(m_picker.addOffered() && ctx.windows().has(kMaterialSetup));

    auto* top = new QHBoxLayout;
    top->addWidget(m_keywordLabel);
    top->addWidget(m_keyword, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(hint, 1);
    bottom->addWidget(add);
    bottom->addWidget(confirm);
    bottom->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    layout->addLayout(bottom);

    connect(confirm, &QPushButton::clicked, this, [this] {
        m_picker.confirm();
        m_model->ticksChanged();
    });
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(add, &QPushButton::clicked, this, [this] { addMaterials(); });
    connect(m_keyword, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_picker.filter(text);
        fillList();
    });

    m_picker.fill();
    fillList();
    setColumnWidthsTwips(m_list, QList<int>(m_picker.headers().size(), kColumnTwips));
}

void MaterialPickerWindow::fillList()
{
    m_model->rowsReplaced();
    if (m_picker.keywordShown()) {
        m_keywordLabel->show();
        m_keyword->show();
    }
    centreOnScreen(this);
}

void MaterialPickerWindow::addMaterials()
{
    if (!m_ctx.session().canAddCl) {
        m_ctx.prompt().message(QStringLiteral("您没有添加材料信息库的权限！"));
        return;
    }
    // The stock-item tab, without its button that would open this picker again.
    WindowArgs args;
    args.values.insert(QStringLiteral("tab"), 2);
    args.values.insert(QStringLiteral("showNamePick"), false);
    m_ctx.windows().openModal(kMaterialSetup, m_ctx, args, this);
    m_picker.fill();
    fillList();
}

} // namespace yq::batch
