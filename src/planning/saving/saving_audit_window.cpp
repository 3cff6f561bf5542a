#include "planning/saving/saving_audit_window.h"

#include "documents/audit_kinds.h"
#include "planning/saving/slip_grids.h"
#include "planning/saving/slip_print.h"
#include "planning/saving/slip_store.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_grid.h"
#include "util/money.h"
#include "util/numbers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace yq::saving {

namespace {

AuditWindowSpec savingAuditSpec()
{
    AuditWindowSpec s;
    s.name = kAuditWindow;
    s.kind = auditKindByIndex(kSavingKindIndex);
    s.listFormat = QStringLiteral("^序号|^编号|^工地名称");
    s.listWidths = {300, 1400, 2000};
    s.attachments = AuditWindowSpec::Attachments::OwnOnPending;
    return s;
}

QString stored(const std::optional<double>& v)
{
    return plainNumber(v.value_or(0));
}

} // namespace

SavingAuditWindow::SavingAuditWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : AuditWindowBase(ctx, args, savingAuditSpec(), parent)
{
    buildDocument();
    finishSetup();
}

void SavingAuditWindow::buildDocument()
{
    auto* layout = new QVBoxLayout(documentPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QGridLayout;
    const char* labels[] = {"工地名称：", "编号：", "预算编号：", "预算名称：", "经办人：", "日期："};
    for (int i = 0; i < 6; ++i) {
        m_txt[i] = new QLineEdit(documentPanel());
        m_txt[i]->setObjectName(QStringLiteral("Txt(%1)").arg(i));
        m_txt[i]->setReadOnly(true);
        header->addWidget(new QLabel(QString::fromUtf8(labels[i]), documentPanel()), i / 3, (i % 3) * 2);
        header->addWidget(m_txt[i], i / 3, (i % 3) * 2 + 1);
    }
    for (int c : {1, 3, 5})
        header->setColumnStretch(c, 1);
    layout->addLayout(header);
    m_lines = new ListGrid(QStringLiteral("MSH"), {}, documentPanel());
    layOutSlipLines(m_lines);
    layout->addWidget(m_lines, 2);
    auto* tabs = new QTabWidget(documentPanel());
    tabs->setObjectName(QStringLiteral("SSTab1"));
    m_shares = new ListGrid(QStringLiteral("MSFMX"), {}, tabs);
    layOutShares(m_shares);
    tabs->addTab(m_shares, QStringLiteral("节材分配明细表"));
    layout->addWidget(tabs, 1);
}

void SavingAuditWindow::clearDocument()
{
    for (QLineEdit* t : m_txt)
        t->clear();
    layOutSlipLines(m_lines);
    layOutShares(m_shares);
}

bool SavingAuditWindow::showDocument(const AuditListRow& row)
{
    AuditEngine e = engine();
    const std::optional<StoredSlip> slip = LoadSlip(e, row.key.trimmed());
    if (!slip)
        return false;
    const SlipHeader& h = slip->header;
    const QString values[] = {h.site, h.number, h.budgetNo, h.budgetName, h.handler, h.date};
    for (int i = 0; i < 6; ++i)
        m_txt[i]->setText(values[i]);
    QList<QStringList> rows;
    qint64 savedCents = 0;
    for (int i = 0; i < slip->lines.size(); ++i) {
        const SlipLine& l = slip->lines[i];
        rows << QStringList{QString::number(i + 1), l.category, l.name, l.spec, l.unit, stored(l.budgetQty),
                            stored(l.budgetPrice), stored(l.budgetAmount), stored(l.actualQty), stored(l.actualPrice),
                            stored(l.actualAmount), stored(l.savedQty), stored(l.ratePercent), stored(l.savedAmount)};
        savedCents += toCents(l.savedAmount.value_or(0));
    }
    QStringList totals(14);
    totals[0] = QStringLiteral("合计：");
    totals[13] = plainNumber(centsToYuan(savedCents));
    showSlipLines(m_lines, rows, totals);
    showShares(m_shares, slip->shares);
    return true;
}

void SavingAuditWindow::print()
{
    if (!shown()) {
        ctx().prompt().message(QStringLiteral("请在已审核列表里选择要打印的节材确认单！"));
        return;
    }
    const AuditLevelView& mine = shownTrail().levels[level() - 1];
    // Printed only by the last level once it has approved the slip.
    if (level() != shownTrail().depth || mine.state.trimmed() != QStringLiteral("通过")) {
        ctx().prompt().message(QStringLiteral("此审核流程尚未完成，只能在最后一级实现打印！"));
        return;
    }
    printSlip(ctx(), shown()->key.trimmed());
}

} // namespace yq::saving
