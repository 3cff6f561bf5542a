#include "pickers/batch/person_picker_window.h"

#include "pickers/batch/pick_list_view.h"
#include "pickers/batch/pick_rows_model.h"
#include "session/app_context.h"
#include "ui/screen_fit.h"
#include "util/delay.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace yq::batch {

namespace {

constexpr int kCloseDelayMs = 150;

} // namespace

PersonPickerWindow::PersonPickerWindow(AppContext& ctx, PersonPickRequest request, QWidget* parent)
    : QDialog(parent), m_picker(ctx.db(), ctx.session(), std::move(request))
{
    setObjectName(QStringLiteral("批量选取Person"));
    setWindowTitle(QStringLiteral("选择"));
    resize(560, 420);

    m_model = new PickRowsModel(m_picker.rows(), this);
    m_tickAll = new QCheckBox(QStringLiteral("全选"), this);
    m_tickAll->setObjectName(QStringLiteral("Ck"));
    m_tickAll->setVisible(m_picker.request().showTickAll);
    auto* keywordLabel = new QLabel(QStringLiteral("关键字快速搜索"), this);
    keywordLabel->setObjectName(QStringLiteral("Label2"));
    m_keyword = new QLineEdit(this);
    m_keyword->setObjectName(QStringLiteral("TxtGjz"));
    m_list = makePickListView(m_model, this, [this](int col) { m_picker.columnClick(col); });
    QLabel* hint = makePickHint(this);

    auto* top = new QHBoxLayout;
    top->addWidget(m_tickAll);
    top->addStretch();
    top->addWidget(keywordLabel);
    top->addWidget(m_keyword);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(hint, 1);
    const QStringList captions{QStringLiteral("确定"), QStringLiteral("退出")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QPushButton(captions[i], this);
        button->setObjectName(QStringLiteral("Cmd(%1)").arg(i));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { buttonClicked(i); });
        bottom->addWidget(button);
        if (i == 0)
            button->setVisible(!m_picker.request().hideConfirm);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    layout->addLayout(bottom);

    connect(m_tickAll, &QCheckBox::clicked, this, [this](bool on) {
        m_picker.tickAll(on);
        m_model->ticksChanged();
    });
    connect(m_keyword, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_picker.filter(text);
        showList();
    });
    connect(m_list, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        finish(m_picker.doubleClick(index.row()));
    });

    m_picker.load();
    showList();
    centreOnScreen(this);
}

void PersonPickerWindow::showList()
{
    m_model->setHeaders(m_picker.headers());
    m_model->rowsReplaced();
    setColumnWidthsTwips(m_list, m_picker.headerWidths());
}

void PersonPickerWindow::buttonClicked(int index)
{
    if (index == 1) {
        reject();
        return;
    }
    finish(m_picker.confirm());
}

void PersonPickerWindow::finish(const ConfirmOutcome& outcome)
{
    m_model->ticksChanged();
    if (!outcome.closes)
        return;
    Delay(kCloseDelayMs);
    accept();
}

} // namespace yq::batch
