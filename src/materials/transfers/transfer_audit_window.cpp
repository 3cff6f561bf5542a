#include "materials/transfers/transfer_audit_window.h"

#include "db/db.h"
#include "files/stored_files.h"
#include "materials/issues/issue_header_fields.h"
#include "materials/transfers/transfer_store.h"
#include "print/work_table.h"
#include "report/paper_dialog.h"
#include "report/show_report.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "session/session.h"
#include "ui/list_grid.h"
#include "util/numbers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace yq::transfers {

namespace {

const QString kWindow = QStringLiteral("FrmDbSh");
const QString kLineFormat = QStringLiteral("^序号|>类别|>二级类别|>品名|>规格|^单位|>调拨数量|>单价(元)|>金额(元)");
const QList<int> kLineWidths = {600, 1000, 1200, 1500, 600, 1000, 600, 1500, 1500};
constexpr int kLineRows = 50;

AuditWindowSpec specOf()
{
    AuditWindowSpec s;
    s.name = kWindow;
    s.kind = &*transferKind().audit;
    s.attachments = AuditWindowSpec::Attachments::OwnOnPending;
    s.attachmentRules = {kAttachmentLimit, DeleteRule::UploaderOnly, {}};
    s.noPrintMessage = QStringLiteral("请在已审核列表里选择要打印的入库单！");
    return s;
}

} // namespace

TransferAuditWindow::TransferAuditWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : AuditWindowBase(ctx, args, specOf(), parent)
{
    auto* layout = new QVBoxLayout(documentPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(issues::noteTitle(QStringLiteral("材料调拨单"), documentPanel()));
    auto* header = new QWidget(documentPanel());
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    const QStringList labels{QStringLiteral("调拨单号："),    QStringLiteral("调拨日期："),
                             QStringLiteral("调出库房名称："), QStringLiteral("调出工地名称："),
                             QStringLiteral("调入库房名称："), QStringLiteral("调入工地名称："),
                             QStringLiteral("调拨人："),      QStringLiteral("提货人："),
                             QStringLiteral("制单人："),      QStringLiteral("备注：")};
    for (int i = 0; i < 10; ++i) {
        m_txt[i] = new QLineEdit(header);
        m_txt[i]->setObjectName(QStringLiteral("Txt(%1)").arg(i));
        m_txt[i]->setReadOnly(true);
        const int row = i / 3;
        const int col = i % 3 * 2;
        grid->addWidget(new QLabel(labels[i], header), row, col);
        grid->addWidget(m_txt[i], row, col + 1, 1, i == 9 ? 5 : 1);
    }
    for (int c : {1, 3, 5})
        grid->setColumnStretch(c, 1);
    layout->addWidget(header);
    m_lines = new ListGrid(QStringLiteral("MSH"), kLineFormat, documentPanel());
    for (int c = 0; c < kLineWidths.size(); ++c)
        m_lines->setColWidthTwips(c, kLineWidths[c]);
    layout->addWidget(m_lines, 1);
    finishSetup();
}

void TransferAuditWindow::clearDocument()
{
    for (QLineEdit* t : m_txt)
        t->clear();
    m_lines->clearRows();
    QList<QStringList> empty;
    for (int r = 1; r <= kLineRows; ++r)
        empty << QStringList(8);
    m_lines->appendRows(empty);
}

bool TransferAuditWindow::showDocument(const AuditListRow& row)
{
    const std::optional<TransferNote> note = loadTransfer(ctx().db(), row.key);
    if (!note) {
        ctx().prompt().message(doc_msg::kChanged);
        reloadLists();
        return false;
    }
    const TransferHeader& h = note->header;
    const QString values[10] = {row.key,     h.date,  h.fromWarehouse, h.fromSite,  h.toWarehouse,
                                h.toSite,    h.mover, h.collector,     h.maker,     h.remark};
    for (int i = 0; i < 10; ++i)
        m_txt[i]->setText(values[i]);
    QList<QStringList> cells;
    for (const TransferLine& l : note->lines) {
        QStringList c = cellsOf(l);
        if (c[4].isEmpty())
            c[4] = QStringLiteral("无");
        cells << c;
    }
    m_lines->clearRows();
    m_lines->appendRows(cells);
    return true;
}

void TransferAuditWindow::print()
{
    const std::optional<AuditListRow>& doc = shown();
    if (!doc || shownTrail().state != 1) {
        ctx().prompt().message(spec().noPrintMessage, QString(), Prompt::Icon::None);
        return;
    }
    Db& db = ctx().db();
    const QString table = ctx().session().printTable();
    if (!MakeTempTable(db, ctx().session(), kTransferTable) ||
        db.exec(QStringLiteral("insert into %1 select * from 材料调拨表 where 编号 = ?").arg(table), {doc->key}) <= 0) {
        ctx().prompt().message(QStringLiteral("打印数据出错！"));
        return;
    }
    const int zs = ChoosePaper(ctx(), this);
    if (zs < 0)
        return;
    ShowReport(ctx(), table, zs == 1 ? QStringLiteral("针式打印机单据模板\\dbd(zs).rpt") : QStringLiteral("cldb.rpt"));
}

void registerTransferAuditWindow(WindowRegistry& registry)
{
    registry.add(kWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new TransferAuditWindow(ctx, args, parent);
    });
}

} // namespace yq::transfers
