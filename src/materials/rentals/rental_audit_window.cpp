#include "materials/rentals/rental_audit_window.h"

#include "materials/rentals/rental_print.h"
#include "materials/rentals/rental_store.h"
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

namespace yq::rentals {

namespace {

const QString kWindow = QStringLiteral("租赁材料审核");
const QString kLineFormat = QStringLiteral("^序号|^二级类别|^品名|^规格|^单位|>数量|>总量|>日租金|^库房名称");
const QList<int> kLineWidths = {600, 1200, 1600, 1400, 700, 1000, 1000, 1000, 1600};
constexpr int kLineRows = 20;

AuditWindowSpec specOf()
{
    AuditWindowSpec s;
    s.name = kWindow;
    s.kind = &*rentalKind().audit;
    // Any user of the window may delete an attachment.
    s.attachmentRules = {kAttachmentLimit, DeleteRule::AnyUser, {}, {}};
    return s;
}

} // namespace

RentalAuditWindow::RentalAuditWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : AuditWindowBase(ctx, args, specOf(), parent)
{
    auto* layout = new QVBoxLayout(documentPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QWidget(documentPanel());
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    const QStringList labels{QStringLiteral("单据编号："), QStringLiteral("工地名称："), QStringLiteral("计划编号："),
                             QStringLiteral("租赁商："),   QStringLiteral("业务类型："), QStringLiteral("日期："),
                             QStringLiteral("经办人："),   QStringLiteral("制单人："),   QStringLiteral("备注：")};
    for (int i = 0; i < 9; ++i) {
        m_txt[i] = new QLineEdit(header);
        m_txt[i]->setObjectName(QStringLiteral("Txt(%1)").arg(i));
        m_txt[i]->setReadOnly(true);
        grid->addWidget(new QLabel(labels[i], header), i / 3, i % 3 * 2);
        grid->addWidget(m_txt[i], i / 3, i % 3 * 2 + 1);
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

void RentalAuditWindow::clearDocument()
{
    for (QLineEdit* t : m_txt)
        t->clear();
    m_lines->clearRows();
    m_lines->appendRows(QList<QStringList>(kLineRows, QStringList(kLineWidths.size() - 1)));
}

bool RentalAuditWindow::showDocument(const AuditListRow& row)
{
    // The note as stored now, not as the list row saw it.
    const std::optional<RentalNote> note = LoadRentalNote(ctx().db(), row.key);
    if (!note) {
        ctx().prompt().message(doc_msg::kChanged);
        reloadLists();
        return false;
    }
    const RentalHeader& h = note->header;
    const QStringList values{h.number, h.site, h.plan, h.lessor, h.type, h.date, h.handler, h.maker, h.remark};
    for (int i = 0; i < 9; ++i)
        m_txt[i]->setText(values[i]);
    QList<QStringList> cells;
    for (const RentalLine& l : note->lines)
        cells << QStringList{l.category2,         l.name,            l.spec,
                             l.unit,              plainNumber(l.qty), plainNumber(l.total),
                             plainNumber(l.dailyRent), l.warehouse};
    m_lines->clearRows();
    m_lines->appendRows(cells);
    return true;
}

void RentalAuditWindow::print()
{
    const std::optional<AuditListRow>& doc = shown();
    if (!doc) {
        ctx().prompt().message(QStringLiteral("请在已审核列表里选择要打印的入库单！"), kAppTitle);
        return;
    }
    const std::optional<RentalNote> note = LoadRentalNote(ctx().db(), doc->key);
    if (!note || !engine().inForce(kind(), doc->key)) {
        ctx().prompt().message(QStringLiteral("没有查询的数据系统无法打印！"), kPromptCaption, Prompt::Icon::None);
        return;
    }
    if (fillRentalPrint(ctx().db(), ctx().session(), *note, shownTrail(), true) != RentalPrintFill::Done) {
        ctx().prompt().message(QStringLiteral("打印数据出错！"), kPromptCaption, Prompt::Icon::None);
        return;
    }
    // The continuous-paper form of the audit print keeps the plain name.
    const int paper = ChoosePaper(ctx(), this);
    ShowReport(ctx(), ctx().session().printTable(),
               paper == 1 ? QStringLiteral("针式打印机单据模板\\ZlCl.rpt") : kRentalReport);
}

void registerRentalAuditWindow(WindowRegistry& registry)
{
    registry.add(kWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new RentalAuditWindow(ctx, args, parent);
    });
}

} // namespace yq::rentals
