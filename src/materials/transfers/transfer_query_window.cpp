#include "materials/transfers/transfer_query_window.h"

#include "db/db.h"
#include "pickers/batch/batch_open.h"
#include "report/show_report.h"
#include "seams/clock.h"
#include "seams/modal_runner.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "session/session.h"
#include "ui/date_dialog.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "util/date_text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace yq::transfers {

namespace {

const char* const kLabels[10] = {"材料调拨单号", "调出库房名称", "调出工地名称", "品名", "规格",
                                 "调入库房名称", "调入工地名称", "调拨人", "提货人", "类别"};
// The boxes filled through the site and warehouse pickers, and their modes.
const QMap<int, QPair<QString, int>> kPickers{{2, {QStringLiteral("cmdgd(0)"), 101}},
                                              {6, {QStringLiteral("cmdgd(1)"), 102}},
                                              {1, {QStringLiteral("cmdkf(0)"), 103}},
                                              {5, {QStringLiteral("cmdkf(1)"), 104}}};

QPushButton* smallKey(const QString& name, QWidget* parent)
{
    auto* key = new QPushButton(QStringLiteral("…"), parent);
    key->setObjectName(name);
    key->setFixedWidth(28);
    return key;
}

} // namespace

TransferQueryWindow::TransferQueryWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_mode(args.values.value(QStringLiteral("QueryMode"), 3).toInt())
{
    setObjectName(kTransferQueryWindow);
    setWindowTitle(args.caption.isEmpty() ? kTransferQueryWindow : args.caption);
    auto* layout = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PicDR"));
    auto* grid = new QGridLayout(panel);
    for (int i = 0; i < 10; ++i) {
        m_cmb[i] = new QComboBox(panel);
        m_cmb[i]->setObjectName(QStringLiteral("cmb(%1)").arg(i));
        m_cmb[i]->setEditable(true);
        m_cmb[i]->setMinimumWidth(180);
        shadeOnFocus(m_cmb[i]);
        auto* cell = new QHBoxLayout;
        cell->addWidget(m_cmb[i], 1);
        if (kPickers.contains(i)) {
            auto* key = smallKey(kPickers[i].first, panel);
            cell->addWidget(key);
            connect(key, &QPushButton::clicked, this, [this, i] {
                batch::ComboTarget target(m_cmb[i]);
                batch::PersonPickRequest request;
                request.mode = kPickers[i].second;
                request.targets.text = &target;
                batch::openPersonPicker(m_ctx, request, this);
            });
        }
        grid->addWidget(new QLabel(QString::fromUtf8(kLabels[i]), panel), i / 2, (i % 2) * 2);
        grid->addLayout(cell, i / 2, (i % 2) * 2 + 1);
    }
    m_cmb[9]->addItems({QStringLiteral("大材"), QStringLiteral("零星材料")});
    onFocusIn(m_cmb[0], [this] {
        const Session& s = m_ctx.session();
        const SqlClause in = s.sites.in(QStringLiteral("调出工地名称"));
        const QString keep = m_cmb[0]->currentText();
        FillCombo(m_ctx.db(), m_cmb[0], QStringLiteral("select distinct 编号 from 材料调拨表 where") + in.sql, in.args);
        m_cmb[0]->setEditText(keep);
    });
    onFocusIn(m_cmb[7], [this] {
        const QString keep = m_cmb[7]->currentText();
        FillCombo(m_ctx.db(), m_cmb[7], QStringLiteral("select distinct 姓名 from 员工表"));
        m_cmb[7]->setEditText(keep);
    });
    onFocusIn(m_cmb[8], [this] {
        if (m_cmb[6]->currentText().trimmed().isEmpty()) {
            m_ctx.prompt().message(QStringLiteral("请选择调入工地名称！"));
            return;
        }
        const QString keep = m_cmb[8]->currentText();
        FillCombo(m_ctx.db(), m_cmb[8],
                  QStringLiteral("select 提货人姓名 from 提货人 where 工地编号 in (select 工地编号 from 工地名称 "
                                 "where 工地名称 = ?)"),
                  {m_cmb[6]->currentText().trimmed()});
        m_cmb[8]->setEditText(keep);
    });
    for (int i : {1, 2}) {
        m_txt[i] = new QLineEdit(panel);
        m_txt[i]->setObjectName(QStringLiteral("Txt(%1)").arg(i));
        shadeOnFocus(m_txt[i]);
        auto* cell = new QHBoxLayout;
        cell->addWidget(m_txt[i], 1);
        auto* key = smallKey(QStringLiteral("Command1(%1)").arg(i - 1), panel);
        cell->addWidget(key);
        connect(key, &QPushButton::clicked, this, [this, i] { pickDateInto(m_ctx, m_txt[i]); });
        grid->addWidget(new QLabel(i == 1 ? QStringLiteral("开始日期") : QStringLiteral("结束日期"), panel), 5,
                        (i - 1) * 2);
        grid->addLayout(cell, 5, (i - 1) * 2 + 1);
    }
    layout->addWidget(panel);
    auto* keys = new QHBoxLayout;
    keys->addStretch(1);
    const QStringList captions{QStringLiteral("确定"), QStringLiteral("重置"), QStringLiteral("退出")};
    for (int i = 0; i < 3; ++i) {
        auto* key = new QPushButton(captions[i], this);
        key->setObjectName(QStringLiteral("Cmd(%1)").arg(i));
        keys->addWidget(key);
        connect(key, &QPushButton::clicked, this, [this, i] {
            if (i == 0)
                confirm();
            else if (i == 1)
                clearConditions();
            else
                reject();
        });
    }
    layout->addLayout(keys);
}

TransferConditions TransferQueryWindow::conditions() const
{
    TransferConditions c;
    for (int i = 0; i < 10; ++i)
        c.boxes[i] = m_cmb[i]->currentText();
    c.from = m_txt[1]->text();
    c.to = m_txt[2]->text();
    return c;
}

void TransferQueryWindow::clearConditions()
{
    for (QComboBox* box : m_cmb)
        box->setEditText({});
    m_txt[1]->clear();
    m_txt[2]->clear();
}

void TransferQueryWindow::confirm()
{
    const TransferConditions c = conditions();
    for (int i : {1, 2})
        if (!m_txt[i]->text().trimmed().isEmpty() && storedDate(m_txt[i]->text().trimmed()).isEmpty()) {
            m_ctx.prompt().message(QStringLiteral("日期格式输入不正确，正确格式\r\n应为( ####-##-##)。"));
            m_txt[i]->setFocus();
            return;
        }
    if (m_mode == 3) {
        m_found = findTransfers(m_ctx.db(), c);
        if (!m_found) {
            m_ctx.prompt().message(QStringLiteral("查询信息出错！"));
            return;
        }
        if (m_found->isEmpty()) {
            m_ctx.prompt().message(QStringLiteral("对不起，没有您要查询的结果！"));
            return;
        }
        accept();
        return;
    }
    const int lines = fillTransferDetail(m_ctx.db(), m_ctx.session(), c);
    if (lines <= 0) {
        if (lines == 0)
            m_ctx.prompt().message(QStringLiteral("对不起，没有您查询的报表记录，请重新选择查询条件进行查询！"), QString(),
                                   Prompt::Icon::None);
        return;
    }
    ShowReport(m_ctx, m_ctx.session().printTable(), QStringLiteral("Dbmx.rpt"),
               {{QStringLiteral("Tjrq"), statDateText(c, m_ctx.clock().today())}});
}

std::optional<QList<QStringList>> openTransferQuery(AppContext& ctx, int mode, QWidget* parent)
{
    WindowArgs args;
    args.caption = mode == 3 ? kTransferQueryWindow : QStringLiteral("调拨明细报表");
    args.values = {{QStringLiteral("QueryMode"), mode}};
    std::unique_ptr<QDialog> dialog(ctx.windows().create(kTransferQueryWindow, ctx, args, parent));
    auto* query = qobject_cast<TransferQueryWindow*>(dialog.get());
    if (!query)
        return std::nullopt;
    ctx.modalRunner().run(*query);
    return query->found();
}

void registerTransferQueryWindow(WindowRegistry& registry)
{
    registry.add(kTransferQueryWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new TransferQueryWindow(ctx, args, parent);
    });
}

} // namespace yq::transfers
