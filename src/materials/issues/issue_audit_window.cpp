#include "materials/issues/issue_audit_window.h"

#include "db/db.h"
#include "materials/issues/issue_header_fields.h"
#include "materials/issues/issue_print.h"
#include "materials/issues/issue_store.h"
#include "report/paper_dialog.h"
#include "report/show_report.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_grid.h"
#include "util/numbers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace yq::issues {

namespace {

const QString kWindow = QStringLiteral("FrmClCkSh");
const QString kLineFormat = QStringLiteral("^序号|^类别|^二级类别|^品名|^规格|^单位|>数量|>单价(元)|>金额(元)|^库房");
const QList<int> kLineWidths = {600, 800, 900, 1200, 1400, 600, 700, 1000, 1000, 1800};
constexpr int kLineRows = 49;
constexpr int kPriceCol = 7;
constexpr int kAmountCol = 8;

AuditWindowSpec specOf()
{
    AuditWindowSpec s;
    s.name = kWindow;
    s.kind = &*issueKind().audit;
    s.attachments = AuditWindowSpec::Attachments::View;
    s.noPrintMessage = QStringLiteral("此审核流程尚未完成，只能在最后一级实现打印！");
    return s;
}

} // namespace

IssueAuditWindow::IssueAuditWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : AuditWindowBase(ctx, args, specOf(), parent)
{
    auto* layout = new QVBoxLayout(documentPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(noteTitle(QStringLiteral("材料出库单"), documentPanel()));
    auto* header = new QWidget(documentPanel());
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    const QStringList labels{QStringLiteral("单据编号："), QStringLiteral("工地名称："), QStringLiteral("出库日期："),
                             QStringLiteral("领料部门："), QStringLiteral("分部工程或进度："),
                             QStringLiteral("领料人："), QStringLiteral("制单人")};
    for (int i = 1; i <= 7; ++i) {
        m_txt[i] = new QLineEdit(header);
        m_txt[i]->setObjectName(QStringLiteral("Txt(%1)").arg(i));
        m_txt[i]->setReadOnly(true);
        const int row = (i - 1) / 3;
        const int col = (i - 1) % 3 * 2;
        grid->addWidget(new QLabel(labels[i - 1], header), row, col);
        grid->addWidget(m_txt[i], row, col + 1);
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

void IssueAuditWindow::clearDocument()
{
    for (int i = 1; i <= 7; ++i)
        m_txt[i]->clear();
    m_lines->clearRows();
    QList<QStringList> empty;
    for (int r = 1; r <= kLineRows; ++r)
        empty << QStringList(9);
    m_lines->appendRows(empty);
}

bool IssueAuditWindow::showDocument(const AuditListRow& row)
{
    const std::optional<IssueNote> note = loadIssueNote(ctx().db(), row.key);
    if (!note) {
        ctx().prompt().message(doc_msg::kChanged);
        reloadLists();
        return false;
    }
    const IssueHeader& h = note->header;
    const QStringList values{row.key, row.site, h.date, h.unit, h.stage, h.picker, h.maker};
    for (int i = 1; i <= 7; ++i)
        m_txt[i]->setText(values[i - 1]);
    QList<QStringList> cells;
    for (const IssueLine& l : note->lines)
        cells << QStringList{l.category, l.category2, l.name, l.spec, l.unit.isEmpty() ? QStringLiteral("无") : l.unit,
                             plainNumber(l.qty), plainNumber(l.price), plainNumber(l.amount), l.warehouse};
    m_lines->clearRows();
    m_lines->appendRows(cells);
    return true;
}

void IssueAuditWindow::hidePrices(bool hide)
{
    m_pricesHidden = hide;
    for (int c : {kPriceCol, kAmountCol})
        m_lines->setColWidthTwips(c, hide ? 0 : kLineWidths[c]);
}

void IssueAuditWindow::print()
{
    const std::optional<AuditListRow>& doc = shown();
    if (!doc) {
        ctx().prompt().message(QStringLiteral("请在数据列表里选择要查看的单据！"));
        return;
    }
    const AuditTrailView& trail = shownTrail();
    const bool lastPassed = level() == trail.depth && trail.levels[level() - 1].state.trimmed() == QStringLiteral("通过");
    if (!lastPassed) {
        ctx().prompt().message(spec().noPrintMessage);
        return;
    }
    const std::optional<IssueNote> note = loadIssueNote(ctx().db(), doc->key);
    if (!note) {
        ctx().prompt().message(QStringLiteral("没有查询的数据系统无法打印！"), kPromptCaption, Prompt::Icon::None);
        return;
    }
    if (fillIssuePrint(ctx().db(), ctx().session(), *note, trail, false) != IssuePrintFill::Done) {
        ctx().prompt().message(QStringLiteral("打印数据出错！"), kPromptCaption, Prompt::Icon::None);
        return;
    }
    ShowReport(ctx(), ctx().session().printTable(), paperTemplate(kIssueReport, ChoosePaper(ctx(), this)));
}

void registerIssueAuditWindow(WindowRegistry& registry)
{
    registry.add(kWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new IssueAuditWindow(ctx, args, parent);
    });
}

} // namespace yq::issues
