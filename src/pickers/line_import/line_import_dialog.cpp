#include "pickers/line_import/line_import_dialog.h"

#include "pickers/generic/generic_picker.h"

#include "db/db.h"
#include "pickers/batch/batch_open.h"
#include "pickers/batch/batch_targets.h"
#include "pickers/line_import/line_copy.h"
#include "pickers/line_import/line_sources.h"
#include "seams/clock.h"
#include "seams/modal_runner.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/enter_navigation.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace yq::pickers {

namespace {

const QString kNoNumber = QStringLiteral("请选择导入源单据编号！");
const QString kNoNumberForList = QStringLiteral("请选择单据编号！");
const QString kNothingFound = QStringLiteral("对不起，没有您要查询的结果！");
const QString kDbFailed = QStringLiteral("操作数据库失败或网络中断,请稍后再试！");

// A combo whose list is made when the user opens it; the hook may refuse.
class ListOnOpenCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<bool()> beforeOpen;

    void showPopup() override
    {
        if (!beforeOpen || beforeOpen())
            QComboBox::showPopup();
    }
};

QComboBox* combo(QWidget* parent, const QString& name, bool listOnOpen)
{
    QComboBox* box = listOnOpen ? new ListOnOpenCombo(parent) : new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QToolButton* pickButton(QWidget* parent, const QString& name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QStringLiteral("…"));
    return b;
}

void showWidgets(std::initializer_list<QWidget*> widgets, bool visible)
{
    for (QWidget* w : widgets)
        w->setVisible(visible);
}

} // namespace

LineImportDialog::LineImportDialog(AppContext& ctx, const LineImportRequest& request, LineSink* sink,
                                   QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_code(importCode(request.code)), m_request(request), m_sink(sink)
{
    setObjectName(kLineImportWindow);
    setWindowTitle(m_code && !m_code->caption.isEmpty() ? m_code->caption : QStringLiteral("导入窗口"));
    buildLayout();
    installEnterNavigation(this);
    applyPresets();
    resize(960, 620);
}

void LineImportDialog::buildLayout()
{
    auto* outer = new QVBoxLayout(this);
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_queryAction = toolbar->addAction(QStringLiteral("查询"), this, &LineImportDialog::query);
    m_resetAction = toolbar->addAction(QStringLiteral("重置"), this, &LineImportDialog::reset);
    toolbar->addAction(QStringLiteral("退出"), this, &QDialog::reject);
    outer->addWidget(toolbar);

    auto* inputs = new QHBoxLayout;
    m_label[1] = label(this, QStringLiteral("Label1(1)"), QStringLiteral("工地名称"));
    m_cmb[0] = combo(this, QStringLiteral("Cmb(0)"), false);
    m_cmb[0]->setEnabled(false);
    m_cmb[0]->setMinimumWidth(180);
    m_cmdgd = pickButton(this, QStringLiteral("cmdgd"));
    m_cmdgd->setEnabled(false);
    m_label[3] = label(this, QStringLiteral("Label1(3)"), QStringLiteral("导入源单据编号"));
    m_cmb[1] = combo(this, QStringLiteral("Cmb(1)"), false);
    m_cmb[1]->setMinimumWidth(130);
    m_cmdbh = pickButton(this, QStringLiteral("Cmdbh"));
    m_cmdbh->setVisible(false);
    m_label[0] = label(this, QStringLiteral("Label1(0)"), QStringLiteral("类别"));
    m_cmb[2] = combo(this, QStringLiteral("Cmb(2)"), true);
    m_cmb[2]->setEnabled(false);
    m_cmb[2]->setMinimumWidth(140);
    m_labMh0 = label(this, QStringLiteral("LabMH(0)"), QStringLiteral("品名或规格"));
    m_labMh0->setVisible(false);
    m_cmb[3] = combo(this, QStringLiteral("Cmb(3)"), true);
    m_cmb[3]->setVisible(false);
    m_cmb[3]->setMinimumWidth(130);
    m_txtMh = new QLineEdit(this);
    m_txtMh->setObjectName(QStringLiteral("TxtMh"));
    m_txtMh->setVisible(false);
    m_labMh1 = label(this, QStringLiteral("LabMH(1)"), QStringLiteral("模糊查询"));
    m_labMh1->setVisible(false);
    m_labMh4 = label(this, QStringLiteral("LabMH(4)"), QStringLiteral("(模糊查询)"));
    m_labMh4->setVisible(false);

    // The plan-date range takes the place of the category and name filters.
    m_frm = new QFrame(this);
    m_frm->setObjectName(QStringLiteral("Frm"));
    auto* dates = new QHBoxLayout(m_frm);
    dates->setContentsMargins(0, 0, 0, 0);
    const QDate today = m_ctx.clock().today();
    for (int i = 0; i < 2; ++i) {
        dates->addWidget(label(m_frm, QStringLiteral("Label3(%1)").arg(5 + i),
                               i == 0 ? QStringLiteral("计划日期从：") : QStringLiteral("到")));
        // The box stays empty, and sets no bound, until a date is picked.
        m_txtFind[i] = new QLineEdit(m_frm);
        m_txtFind[i]->setObjectName(QStringLiteral("Txtfind(%1)").arg(i));
        m_txtFind[i]->setEnabled(false);
        dates->addWidget(m_txtFind[i]);
        m_dtp[i] = new QDateEdit(today, m_frm);
        m_dtp[i]->setObjectName(QStringLiteral("DTP(%1)").arg(i));
        m_dtp[i]->setCalendarPopup(true);
        m_dtp[i]->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        connect(m_dtp[i], &QDateEdit::dateChanged, this, [this, i](const QDate& d) {
            m_txtFind[i]->setText(d.toString(QStringLiteral("yyyy-MM-dd")));
        });
        dates->addWidget(m_dtp[i]);
    }
    m_frm->setVisible(false);

    inputs->addWidget(m_label[1]);
    inputs->addWidget(m_cmb[0]);
    inputs->addWidget(m_cmdgd);
    inputs->addWidget(m_label[3]);
    inputs->addWidget(m_cmb[1]);
    inputs->addWidget(m_cmdbh);
    inputs->addWidget(m_label[0]);
    inputs->addWidget(m_cmb[2]);
    inputs->addWidget(m_frm);
    inputs->addWidget(m_labMh0);
    inputs->addWidget(m_cmb[3]);
    inputs->addWidget(m_txtMh);
    inputs->addWidget(m_labMh1);
    inputs->addWidget(m_labMh4);
    inputs->addStretch(1);
    outer->addLayout(inputs);

    m_msf = new ListGrid(this);
    m_msf->setObjectName(QStringLiteral("MSF"));
    outer->addWidget(m_msf, 1);
    outer->addWidget(label(this, QStringLiteral("Label2(0)"),
                           QStringLiteral("注意：1、导入源单据编号：是指你要导入数据来源的单据，如计划单、预算等")));
    outer->addWidget(
        label(this, QStringLiteral("Label2(1)"), QStringLiteral("2、操作方法：查询结果后，鼠标双击你要导入的材料即可")));

    connect(m_cmdgd, &QToolButton::clicked, this, &LineImportDialog::pickSite);
    connect(m_cmdbh, &QToolButton::clicked, this, &LineImportDialog::pickNumber);
    static_cast<ListOnOpenCombo*>(m_cmb[2])->beforeOpen = [this] { return fillFilterList(2); };
    static_cast<ListOnOpenCombo*>(m_cmb[3])->beforeOpen = [this] { return fillFilterList(3); };
    connect(m_txtMh, &QLineEdit::textChanged, this, &LineImportDialog::keywordChanged);
    connect(m_msf, &ListGrid::rowDoubleClicked, this, [this](int) { copyCurrent(); });
}

void LineImportDialog::applyPresets()
{
    if (!m_code)
        return;
    const QString site = m_request.site.trimmed();
    const Preset preset = m_code->preset;
    m_cmdbh->setVisible(m_code->pickMode != 0);
    switch (preset) {
    case Preset::Budget:
    case Preset::Fuzzy:
        m_cmb[0]->setCurrentText(site);
        m_labMh0->setVisible(true);
        m_cmb[2]->setEnabled(true);
        // The fuzzy preset puts the keyword box in the name combo's place.
        m_cmb[3]->setVisible(preset == Preset::Budget);
        showWidgets({m_txtMh, m_labMh4}, preset == Preset::Fuzzy);
        break;
    case Preset::Remainder:
        if (m_code->siteHoldsSupplier)
            m_label[1]->setText(QStringLiteral("供应商名称"));
        m_cmb[0]->setCurrentText(m_code->siteHoldsSupplier ? m_request.supplier.trimmed() : site);
        showWidgets({m_txtMh, m_labMh0, m_labMh1, m_labMh4}, true);
        {
            const SqlClause numbers = numberListQuery(m_ctx.session(), m_code->numberList,
                                                      m_code->siteHoldsSupplier ? m_request.supplier : m_request.site);
            FillCombo(m_ctx.db(), m_cmb[1], numbers.sql, numbers.args);
        }
        break;
    case Preset::PlanHeader:
        // The caller's site locks the choice; without one any site may be chosen, or none.
        m_cmb[0]->setCurrentText(site);
        m_cmb[0]->setEnabled(site.isEmpty());
        m_cmdgd->setEnabled(site.isEmpty());
        m_frm->setVisible(true);
        showWidgets({m_label[0], m_cmb[2]}, false);
        break;
    case Preset::Invoice:
        showWidgets({m_cmb[0], m_cmb[1], m_cmb[2], m_cmb[3], m_label[0], m_label[1], m_cmdgd}, false);
        m_queryAction->setVisible(false);
        m_resetAction->setVisible(false);
        list();
        break;
    case Preset::ContractLine:
        showWidgets({m_cmb[0], m_cmb[1], m_cmb[2], m_cmb[3], m_label[0], m_label[1], m_label[3], m_labMh0, m_txtMh},
                   false);
        m_cmb[1]->setCurrentText(m_request.contract.trimmed());
        list();
        break;
    }
}

bool LineImportDialog::needsNumber() const
{
    return m_code && m_code->source != SourceKind::PlanHeaders && m_code->preset != Preset::Invoice &&
           m_code->preset != Preset::ContractLine;
}

void LineImportDialog::query()
{
    m_ctx.db().keepAlive();
    if (!m_code || m_code->preset == Preset::Invoice || m_code->preset == Preset::ContractLine)
        return;  // these lists are made once, when the dialog opens
    if (needsNumber() && m_cmb[1]->currentText().trimmed().isEmpty()) {
        m_ctx.prompt().message(kNoNumber);
        return;
    }
    list();
}

void LineImportDialog::keywordChanged()
{
    if (!m_code || !(m_code->filters & ByKeyword))
        return;
    if (m_cmb[1]->currentText().trimmed().isEmpty()) {
        m_ctx.prompt().message(kNoNumber);
        return;
    }
    list();
}

void LineImportDialog::list()
{
    ListQuery q;
    const int filters = m_code->filters;
    q.site = m_cmb[0]->currentText();
    q.number = m_cmb[1]->currentText();
    if (filters & ByCategory)
        q.category = m_cmb[2]->currentText();
    if (filters & ByName)
        q.name = m_cmb[3]->currentText();
    if (filters & ByKeyword)
        q.keyword = m_txtMh->text();
    if (filters & ByDates) {
        q.dateFrom = m_txtFind[0]->text();
        q.dateTo = m_txtFind[1]->text();
    }
    if (m_code->preset == Preset::Invoice) {
        q.site = m_request.site;
        q.counterparty = m_request.counterparty;
        q.contractKind = m_code->code == 4 || m_code->code == 7 ? QStringLiteral("总包合同") : QStringLiteral("分包合同");
    } else if (m_code->preset == Preset::ContractLine) {
        q.number = m_request.contract;
    }
    const Listing listing = listSource(m_ctx.db(), m_ctx.session(), m_code->source, q);
    if (!listing.ok) {
        // The list stays as it was.
        m_ctx.prompt().message(kDbFailed);
        return;
    }
    showListing(listing);
    if (listing.rows.isEmpty() && m_code->source == SourceKind::PlanHeaders)
        m_ctx.prompt().message(kNothingFound);
}

void LineImportDialog::showListing(const Listing& listing)
{
    const ListLayout& layout = m_code->list;
    m_msf->clearRows();
    m_msf->setFixedCols(layout.numbered ? 1 : 0);
    m_msf->setFormat(layout.format);
    for (int c = 0; c < layout.widths.size(); ++c)
        m_msf->setColWidthTwips(c, layout.widths[c]);
    QList<QStringList> rows;
    rows.reserve(listing.rows.size());
    for (const QStringList& row : listing.rows)
        rows << (layout.numbered ? row.mid(1) : row);
    m_msf->appendRows(rows);
    m_listedNumber = listing.sourceNumber;
    if (!listing.storedSite.isEmpty())
        m_cmb[0]->setCurrentText(listing.storedSite);
    if (listing.flags && m_sink)
        m_sink->setPriceFlags(*listing.flags);
}

void LineImportDialog::reset()
{
    for (QComboBox* box : m_cmb)
        box->setCurrentText(QString());
}

void LineImportDialog::copyCurrent()
{
    const int row = m_msf->currentRow();
    if (!m_code || !m_sink || row < 1)
        return;
    if (handBack(*m_code, m_msf->rowTexts(row), m_listedNumber, *m_sink))
        accept();
}

bool LineImportDialog::fillFilterList(int index)
{
    const QString number = m_cmb[1]->currentText().trimmed();
    if (number.isEmpty()) {
        m_ctx.prompt().message(kNoNumberForList);
        return false;
    }
    if (!m_code)
        return true;
    const SqlClause query = index == 2 ? categoryListQuery(m_code->source, number)
                                       : nameListQuery(m_code->source, number, m_cmb[2]->currentText());
    if (!query.sql.isEmpty()) {
        // Refilling keeps what the user typed.
        const QString typed = m_cmb[index]->currentText();
        FillCombo(m_ctx.db(), m_cmb[index], query.sql, query.args);
        m_cmb[index]->setCurrentText(typed);
    }
    return true;
}

void LineImportDialog::pickNumber()
{
    if (!m_code || m_code->pickMode == 0)
        return;
    // The generic picker lists the code's documents for the site (or
    // supplier) in the first combo; the chosen number goes into the second.
    const auto chosen = pickers::pickOne(
        m_ctx, {m_code->pickMode, QStringLiteral("预算查询"), true, m_cmb[0]->currentText().trimmed()}, this);
    m_cmb[1]->setCurrentText(chosen ? chosen->r1 : QString());
}

void LineImportDialog::pickSite()
{
    // The batch picker in mode 121 lists the sites of the session's scope and
    // writes the first one ticked into the site box.
    batch::ComboTarget site(m_cmb[0]);
    batch::PersonPickRequest request{121};
    request.targets.text = &site;
    batch::openPersonPicker(m_ctx, request, this);
}

} // namespace yq::pickers
