#include "materials/lending/lend_window.h"

#include "db/db.h"
#include "materials/rentals/rental_query_dialog.h"
#include "materials/stock_query/export_path.h"
#include "pickers/batch/batch_open.h"
#include "pickers/batch/batch_targets.h"
#include "pickers/material/stock_picker_open.h"
#include "report/show_report.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "sheets/sheet_reader.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/named_widgets.h"
#include "util/date_text.h"
#include "util/numbers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

namespace yq::lending {

namespace {

const QString kWindow = QStringLiteral("借用登记");
const QString kFormat = QStringLiteral("^序号|^编号|^日期|^品名|^规格|>数量|^领料人|^制单人|^归还标志|^备注|^工地名称|"
                                       "^借(领)用部门|^单位|^库房名称|^类别");
const QString kEmptyField = QStringLiteral("填写项不能为空，请检查！");
const QString kNoStock = QStringLiteral("库存中没有该中物资或已借出，请核实！");
const QString kNothingToPrint = QStringLiteral("没有查询的数据系统无法打印！");
const QString kNoLines = QStringLiteral("列表中没有您要保存的记录,请先点击列表右上方的确认按钮后再点击保存按钮！");
const QString kTemplate = QStringLiteral("jy.rpt");

// Grid columns 1 … 14 and the fields they come from: Txt(0), Txt(1), Cmb(0),
// Cmb(1), Txt(2), Cmb(5), Txt(4), Cmb(2), Txt(5), Cmb(3), Cmb(4), Cmb(6), Cmb(7), Txt(3).
enum Col { CNo = 1, CDate, CName, CSpec, CQty, CBorrower, CMaker, CFlag, CRemark, CSite, CDept, CUnit, CWarehouse, CCategory };

EntryWindowSpec specOf()
{
    EntryWindowSpec s;
    s.name = kWindow;
    s.caption = kWindow;
    s.kind.table = kLendTable;
    s.kind.number = {kLendTable, kLendPrefix};
    s.keys = {{EntryKey::Query, QStringLiteral("查找")},   {EntryKey::New, QStringLiteral("添加")},
              {EntryKey::Delete, QStringLiteral("删除")},  {EntryKey::Save, QStringLiteral("保存")},
              {EntryKey::Print, QStringLiteral("打印")},   {EntryKey::Reset, QStringLiteral("重置")},
              {EntryKey::Calculator, QStringLiteral("计算器")}, {EntryKey::Exit, QStringLiteral("退出")}};
    s.listFormat = QStringLiteral("^序号|^编号");
    s.listWidths = {800, 1800};
    s.attachments = false;
    s.paperChoice = true;
    return s;
}

} // namespace

LendWindow::LendWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent)
    : EntryWindowBase(ctx, args, specOf(), parent)
{
    auto* layout = new QVBoxLayout(documentPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(headingLabel(QStringLiteral("借(领)用单"), documentPanel()));
    layout->addWidget(buildFields(documentPanel()));
    m_grid = new ListGrid(QStringLiteral("MSH"), kFormat, documentPanel());
    m_grid->setColWidthsTwips({1000, 1300, 1400, 1000, 1000, 1400, 1400, 1300, 1300, 1300, 1500, 2000, 1500, 1500, 1500});
    connect(m_grid, &ListGrid::currentRowChanged, this, [this](int row) { chooseRow(row); });
    connect(m_grid, &ListGrid::rowDoubleClicked, this, [this](int row) { chooseRow(row); });
    layout->addWidget(m_grid, 1);
    finishSetup();
}

QWidget* LendWindow::buildFields(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    auto* form = new QGridLayout(panel);
    form->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 6; ++i) {
        m_txt[i] = namedTextBox(QStringLiteral("Txt(%1)").arg(i), panel);
        shadeOnFocus(m_txt[i]);
    }
    for (int i = 0; i < 8; ++i) {
        m_cmb[i] = new QComboBox(panel);
        m_cmb[i]->setObjectName(QStringLiteral("Cmb(%1)").arg(i));
        m_cmb[i]->setEditable(true);
        shadeOnFocus(m_cmb[i]);
    }
    // Name, site, warehouse and category come from the pickers only.
    for (QWidget* w : {static_cast<QWidget*>(m_cmb[0]), static_cast<QWidget*>(m_cmb[3]),
                       static_cast<QWidget*>(m_cmb[7]), static_cast<QWidget*>(m_txt[3])})
        w->setEnabled(false);
    m_cmb[2]->hide();
    auto pickKey = [panel](const QString& name) {
        auto* b = new QPushButton(QStringLiteral("…"), panel);
        b->setObjectName(name);
        b->setFixedWidth(28);
        return b;
    };
    auto withKey = [panel](QWidget* box, QPushButton* key) {
        auto* w = new QWidget(panel);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(0);
        h->addWidget(box, 1);
        h->addWidget(key);
        return w;
    };
    QPushButton* warehouseKey = pickKey(QStringLiteral("Cmbkf"));
    QPushButton* materialKey = pickKey(QStringLiteral("CmdLoad"));
    QPushButton* siteKey = pickKey(QStringLiteral("cmdgd"));
    const QList<std::tuple<QString, QWidget*, int, int>> fields{
        {QStringLiteral("机器编号："), m_txt[0], 0, 0},
        {QStringLiteral("发生日期："), m_txt[1], 0, 1},
        {QStringLiteral("*库房名称"), withKey(m_cmb[7], warehouseKey), 0, 2},
        {QStringLiteral("材料类别"), m_txt[3], 0, 3},
        {QStringLiteral("*品名"), withKey(m_cmb[0], materialKey), 1, 0},
        {QStringLiteral("*规格"), m_cmb[1], 1, 1},
        {QStringLiteral("单位"), m_cmb[6], 1, 2},
        {QStringLiteral("*数量"), m_txt[2], 1, 3},
        {QStringLiteral("*工地名称"), withKey(m_cmb[3], siteKey), 2, 0},
        {QStringLiteral("借(领)用部门"), m_cmb[4], 2, 1},
        {QStringLiteral("*借用人"), m_cmb[5], 2, 2},
        {QStringLiteral("制单人"), m_txt[4], 2, 3},
    };
    for (const auto& [label, w, row, col] : fields) {
        form->addWidget(new QLabel(label, panel), row, col * 2);
        form->addWidget(w, row, col * 2 + 1);
    }
    form->addWidget(new QLabel(QStringLiteral("备注："), panel), 3, 0);
    form->addWidget(m_txt[5], 3, 1, 1, 7);
    auto* keys = new QHBoxLayout;
    const QStringList captions = {"继续添加", "修改", "清除", "确认", "取消"};
    for (int i = 0; i < 5; ++i) {
        m_cmd[i] = new QPushButton(captions[i], panel);
        m_cmd[i]->setObjectName(QStringLiteral("Cmd(%1)").arg(i));
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { lineKey(i); });
        keys->addWidget(m_cmd[i]);
    }
    auto* exportKey = new QPushButton(QStringLiteral("导出"), panel);
    exportKey->setObjectName(QStringLiteral("Cmd(5)"));
    connect(exportKey, &QPushButton::clicked, this, [this] { exportLines(); });
    keys->addWidget(exportKey);
    m_exportState = new QPushButton(QStringLiteral("系统正在导出请稍候......"), panel);
    m_exportState->setObjectName(QStringLiteral("Cmd(6)"));
    m_exportState->hide();
    keys->addWidget(m_exportState);
    keys->addWidget(new QLabel(QStringLiteral("注：当添加一笔借用单时，系统将自动显示该种材料的最多可借用数量，并显示在数量中。"), panel),
                    1);
    form->addLayout(keys, 4, 0, 1, 8);

    connect(siteKey, &QPushButton::clicked, this, [this] { batch::pickPersonInto(ctx(), 66, m_cmb[3], this); });
    connect(warehouseKey, &QPushButton::clicked, this, [this] { batch::pickPersonInto(ctx(), 94, m_cmb[7], this); });
    connect(materialKey, &QPushButton::clicked, this, [this] { pickMaterial(); });
    onFocusIn(m_cmb[4], [this] { fillDepartments(); });
    onFocusIn(m_cmb[5], [this] { fillPersons(); });
    onFocusIn(m_cmb[1], [this] { fillSpecs(); });
    connect(m_cmb[1], qOverload<int>(&QComboBox::activated), this, [this] {
        FillCombo(ctx().db(), m_cmb[6],
                  QStringLiteral("select distinct 单位 from 材料规格表 m join 库房信息表 k on k.编号 = m.库房编号 "
                                 "where m.品名 = ? and m.规格 = ? and k.名称 = ?"),
                  {m_cmb[0]->currentText().trimmed(), m_cmb[1]->currentText().trimmed(),
                   m_cmb[7]->currentText().trimmed()});
        m_cmb[6]->setCurrentIndex(m_cmb[6]->count() > 0 ? 0 : -1);
    });
    acceptNumericKeys(m_txt[2], ctx().prompt());
    onFocusIn(m_txt[2], [this] { offerLendable(); });
    return panel;
}

void LendWindow::exportLines()
{
    stockquery::exportGridWithStatus(ctx(), *m_grid, m_exportState, this);
}

void LendWindow::fillDepartments()
{
    const QString site = m_cmb[3]->currentText().trimmed();
    if (site.isEmpty()) {
        ctx().prompt().message(QStringLiteral("工地名称不能为空，请选择工地名称！"));
        return;
    }
    FillCombo(ctx().db(), m_cmb[4],
              QStringLiteral("select c.承包商名称 from 承包商 c join 工地名称 g on g.工地编号 = c.工地编号 where g.工地名称 = ?"),
              {site});
    FillComboKeep(ctx().db(), m_cmb[4], QStringLiteral("select 名称 from 工种"));
}

void LendWindow::fillPersons()
{
    m_cmb[5]->clear();
    const QString site = m_cmb[3]->currentText().trimmed();
    const QString dept = m_cmb[4]->currentText().trimmed();
    if (site.isEmpty() || dept.isEmpty()) {
        ctx().prompt().message(QStringLiteral("请选择工地名称和借(领)用部门"));
        return;
    }
    // The pickers of the site's receiving unit by that name, then the staff of that trade.
    FillCombo(ctx().db(), m_cmb[5],
              QStringLiteral("select t.提货人姓名 from 提货人 t join 工地名称 g on g.工地编号 = t.工地编号 "
                             "join 承包商 c on c.工地编号 = t.工地编号 and c.承包商编号 = t.承包商编号 "
                             "where g.工地名称 = ? and c.承包商名称 = ?"),
              {site, dept});
    FillComboKeep(ctx().db(), m_cmb[5], QStringLiteral("select 姓名 from 员工表 where 工种 = ?"), {dept});
}

void LendWindow::fillSpecs()
{
    // The 规格 the picker wrote stays in the box when the list is rebuilt.
    const QString kept = m_cmb[1]->currentText();
    FillCombo(ctx().db(), m_cmb[1],
              QStringLiteral("select distinct m.规格 from 材料规格表 m join 库房信息表 k on k.编号 = m.库房编号 "
                             "where m.品名 = ? and k.名称 = ? order by m.规格"),
              {m_cmb[0]->currentText().trimmed(), m_cmb[7]->currentText().trimmed()});
    m_cmb[1]->setEditText(kept);
}

void LendWindow::pickMaterial()
{
    const QString warehouse = m_cmb[7]->currentText().trimmed();
    if (warehouse.isEmpty()) {
        ctx().prompt().message(QStringLiteral("请选择要出库的库房名称！"));
        return;
    }
    if (!ctx().db().firstValue(QStringLiteral("select 编号 from 库房信息表 where 名称 = ?"), {warehouse}).isValid()) {
        ctx().prompt().message(QStringLiteral("该库房名称不存在,请检查！"));
        return;
    }
    batch::ComboTarget name(m_cmb[0]), spec(m_cmb[1]), unit(m_cmb[6]), store(m_cmb[7]);
    batch::LineEditTarget qty(m_txt[2]), category(m_txt[3]);
    matpick::StockPickRequest request;
    request.mode = 10;
    request.fields = {{QStringLiteral("Cmb(0)"), &name}, {QStringLiteral("Cmb(1)"), &spec},
                      {QStringLiteral("Cmb(6)"), &unit}, {QStringLiteral("Txt(2)"), &qty},
                      {QStringLiteral("Txt(3)"), &category}, {QStringLiteral("Cmb(7)"), &store}};
    matpick::openClSelect(ctx(), request, this);
}

LendLine LendWindow::lineOfRow(int row) const
{
    LendLine l;
    l.number = m_grid->text(row, CNo).trimmed();
    l.date = storedDate(m_grid->text(row, CDate));
    l.name = m_grid->text(row, CName).trimmed();
    l.spec = m_grid->text(row, CSpec).trimmed();
    l.qty = leadingNumber(m_grid->text(row, CQty).trimmed());
    l.borrower = m_grid->text(row, CBorrower).trimmed();
    l.maker = m_grid->text(row, CMaker);
    l.flag = m_grid->text(row, CFlag);
    l.remark = m_grid->text(row, CRemark);
    l.site = m_grid->text(row, CSite);
    l.department = m_grid->text(row, CDept);
    l.unit = m_grid->text(row, CUnit);
    l.warehouse = m_grid->text(row, CWarehouse);
    l.category = m_grid->text(row, CCategory);
    return l;
}

std::optional<double> LendWindow::lendable() const
{
    LendLine now;
    now.category = m_txt[3]->text();
    now.name = m_cmb[0]->currentText();
    now.spec = m_cmb[1]->currentText();
    now.warehouse = m_cmb[7]->currentText();
    const StockKeyOf key = keyOf(now);
    const int chosen = m_lineMode == 2 ? m_grid->currentRow() : 0;
    // What other lines of this note take from the same row; a listed line's
    // own stored quantity is already out and counts as lendable.
    double others = 0, own = 0;
    for (int r = 1; r <= m_grid->dataRows(); ++r) {
        const LendLine l = lineOfRow(r);
        if (r == chosen) {
            if (!isNewDocument() && keyOf(l) == key)
                own = m_rowQty.value(r - 1);
            continue;
        }
        if (keyOf(l) == key && isNewDocument())
            others += l.qty;
    }
    return lendableQty(ctx().db(), key, own, others);
}

void LendWindow::offerLendable()
{
    if (m_cmb[0]->currentText().isEmpty()) {
        ctx().prompt().message(QStringLiteral("借用物资的品名不能为空！"));
        return;
    }
    const std::optional<double> q = lendable();
    if (q && *q > 0)
        m_txt[2]->setText(plainNumber(*q));
    else
        ctx().prompt().message(kNoStock);
}

bool LendWindow::focusFirstEmpty()
{
    for (QWidget* w : {static_cast<QWidget*>(m_txt[0]), static_cast<QWidget*>(m_txt[1]), static_cast<QWidget*>(m_txt[2]),
                       static_cast<QWidget*>(m_txt[4]), static_cast<QWidget*>(m_cmb[0]), static_cast<QWidget*>(m_cmb[2]),
                       static_cast<QWidget*>(m_cmb[3]), static_cast<QWidget*>(m_cmb[4]), static_cast<QWidget*>(m_cmb[5]),
                       static_cast<QWidget*>(m_cmb[6]), static_cast<QWidget*>(m_cmb[7])}) {
        auto* e = qobject_cast<QLineEdit*>(w);
        const QString t = e ? e->text() : static_cast<QComboBox*>(w)->currentText();
        if (t.isEmpty()) {
            w->setFocus();
            return false;
        }
    }
    return true;
}

QStringList LendWindow::fieldTexts() const
{
    return {m_txt[0]->text(), m_txt[1]->text(), m_cmb[0]->currentText(), m_cmb[1]->currentText(),
            m_txt[2]->text(), m_cmb[5]->currentText(), m_txt[4]->text(), m_cmb[2]->currentText(),
            m_txt[5]->text(), m_cmb[3]->currentText(), m_cmb[4]->currentText(), m_cmb[6]->currentText(),
            m_cmb[7]->currentText(), m_txt[3]->text()};
}

void LendWindow::setLineKeys(bool add, bool change, bool remove, bool confirm, bool cancel)
{
    const bool on[5] = {add, change, remove, confirm, cancel};
    for (int i = 0; i < 5; ++i)
        m_cmd[i]->setEnabled(on[i]);
}

void LendWindow::lineKey(int index)
{
    switch (index) {
    case 0: {
        m_lineMode = 1;
        for (int i : {0, 1, 2, 5})
            m_txt[i]->clear();
        for (int i = 0; i <= 6; ++i)
            m_cmb[i]->setEditText({});
        m_cmb[2]->setEditText(QStringLiteral("0"));
        // The number shown is provisional: the save numbers every line again.
        m_txt[0]->setText(m_grid->dataRows() > 0 ? NextCodeNo(m_grid->text(m_grid->dataRows(), CNo))
                                                 : peekDocNo(ctx().db(), ctx().clock().today(), spec().kind.number));
        m_txt[4]->setText(ctx().session().curUserName);
        m_txt[1]->setText(ctx().clock().today().toString(QStringLiteral("yyyy-MM-dd")));
        setLineKeys(false, false, m_cmd[2]->isEnabled(), true, true);
        m_txt[1]->setFocus();
        break;
    }
    case 1:
        m_lineMode = 2;
        setLineKeys(false, false, false, true, true);
        m_txt[0]->setEnabled(false);
        break;
    case 2: {
        const int row = m_grid->currentRow();
        if (row < 1 || row > m_grid->dataRows())
            break;
        m_grid->removeRow(row);
        if (row <= m_rowQty.size())
            m_rowQty.removeAt(row - 1);
        break;
    }
    case 3: {
        if (!focusFirstEmpty()) {
            ctx().prompt().message(kEmptyField);
            return;
        }
        const double qty = leadingNumber(m_txt[2]->text().trimmed());
        const std::optional<double> most = lendable();
        if (!most || qty > *most) {
            ctx().prompt().message(kOverStock);
            offerLendable();
            return;
        }
        if (m_txt[5]->text().isEmpty())
            m_txt[5]->setText(QStringLiteral("无"));
        if (m_lineMode == 1) {
            m_grid->appendRow(fieldTexts());
        } else if (m_lineMode == 2) {
            const int row = m_grid->currentRow();
            if (row >= 1 && row <= m_grid->dataRows()) {
                const QStringList texts = fieldTexts();
                for (int c = 0; c < texts.size(); ++c)
                    m_grid->setText(row, c + 1, texts[c]);
            }
        }
        m_txt[0]->setEnabled(true);
        setLineKeys(true, true, true, false, false);
        if (m_lineMode == 1 && ctx().prompt().ask(QStringLiteral("是否继续添加?"))) {
            lineKey(0);
            return;
        }
        m_lineMode = 0;
        break;
    }
    case 4:
        m_lineMode = 0;
        m_txt[2]->clear();
        m_txt[4]->clear();
        for (int i = 0; i <= 6; ++i)
            m_cmb[i]->setEditText({});
        m_cmb[2]->setEditText(QStringLiteral("0"));
        setLineKeys(true, true, false, false, false);
        break;
    default:
        break;
    }
}

void LendWindow::chooseRow(int row)
{
    if (row < 1 || row > m_grid->dataRows())
        return;
    const QList<std::pair<int, QWidget*>> map = {
        {CNo, m_txt[0]},       {CDate, m_txt[1]},   {CName, m_cmb[0]},   {CSpec, m_cmb[1]},   {CQty, m_txt[2]},
        {CBorrower, m_cmb[5]}, {CMaker, m_txt[4]},  {CFlag, m_cmb[2]},   {CRemark, m_txt[5]}, {CSite, m_cmb[3]},
        {CDept, m_cmb[4]},     {CUnit, m_cmb[6]},   {CWarehouse, m_cmb[7]}, {CCategory, m_txt[3]}};
    for (const auto& [col, w] : map) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(m_grid->text(row, col));
        else
            static_cast<QComboBox*>(w)->setEditText(m_grid->text(row, col));
    }
    if (!isNewDocument())
        m_lineMode = 2;
    m_cmd[2]->setVisible(true);
    m_cmd[3]->setEnabled(true);
    // A line of a note not yet saved took nothing from stock: it leaves
    // through 清除, not 删除.
    setKeyEnabled(EntryKey::Delete, !isNewDocument());
    setKeyEnabled(EntryKey::Save, true);
}

void LendWindow::clearDocument()
{
    for (QLineEdit* t : m_txt)
        t->clear();
    for (QComboBox* c : m_cmb)
        c->setEditText({});
    m_cmb[2]->setEditText(QStringLiteral("0"));
    m_txt[0]->setEnabled(true);
    setLineKeys(false, false, false, false, false);
    m_cmd[0]->setVisible(true);
    m_cmd[2]->setVisible(true);
    m_lineMode = 0;
    if (m_keepLines) {
        m_grid->clearRows();
        m_grid->appendRows(m_keptRows);
        return;
    }
    m_grid->clearRows();
    m_rowQty.clear();
    m_listed = false;
}

void LendWindow::prepareNew(const QString& shownNumber)
{
    m_lineMode = 1;
    m_listed = false;
    m_txt[0]->setText(shownNumber);
    m_txt[1]->setText(ctx().clock().today().toString(QStringLiteral("yyyy-MM-dd")));
    m_txt[4]->setText(ctx().session().curUserName);
    setLineKeys(false, false, false, true, true);
}

bool LendWindow::checkInput()
{
    if (m_grid->dataRows() > 0)
        return true;
    ctx().prompt().message(kNoLines);
    return false;
}

bool LendWindow::writeRows(Db&, const QString&, const AuditStart&)
{
    // Lending lines are written by runSave, each under its own number.
    return false;
}

DocumentOutcome LendWindow::runSave(AuditEngine&, const DocumentSave& save)
{
    QList<LendLine> lines;
    for (int r = 1; r <= m_grid->dataRows(); ++r)
        lines << lineOfRow(r);
    m_outcome = saveLendNote(ctx().db(), ctx().session(), save.today, lines, save.isNew);
    DocumentOutcome out;
    if (!m_outcome.ok) {
        out.message = m_outcome.message;
        return out;
    }
    m_rowQty.clear();
    for (int r = 1; r <= lines.size(); ++r) {
        m_rowQty << lines[r - 1].qty;
        m_grid->setText(r, CNo, lines[r - 1].number);
        m_grid->setText(r, CFlag, lines[r - 1].flag);
    }
    out.status = DocumentOutcome::Status::Saved;
    out.key = lines.value(0).number;
    return out;
}

void LendWindow::afterSave(const DocumentOutcome&)
{
    m_outcome.notes.show(ctx().prompt(), true);
    setLineKeys(false, false, false, false, false);
    m_listed = true;
    setKeyEnabled(EntryKey::Print, true);
    if (ctx().prompt().ask(QStringLiteral("是否打印借用单")))
        print();
}

void LendWindow::reportRefusal(const DocumentOutcome& outcome)
{
    m_outcome.notes.show(ctx().prompt(), false);
    if (!outcome.message.isEmpty())
        ctx().prompt().message(outcome.message);
    if (m_outcome.badLine >= 0)
        m_grid->setCurrentRow(m_outcome.badLine + 1);
    m_outcome = {};
}

DocumentOutcome LendWindow::runDelete(AuditEngine&, const QString& key, const QByteArray&)
{
    m_outcome = deleteLendLine(ctx().db(), key);
    DocumentOutcome out;
    if (!m_outcome.ok) {
        out.message = m_outcome.message;
        return out;
    }
    // Only the deleted line leaves the grid; the window's clearing keeps the rest.
    m_keptRows.clear();
    QList<double> keptQty;
    for (int r = 1; r <= m_grid->dataRows(); ++r)
        if (m_grid->text(r, CNo).trimmed() != key.trimmed()) {
            m_keptRows << m_grid->rowTexts(r).mid(1);
            keptQty << m_rowQty.value(r - 1);
        }
    m_rowQty = keptQty;
    m_keepLines = true;
    out.status = DocumentOutcome::Status::Saved;
    out.key = key;
    return out;
}

void LendWindow::afterDelete()
{
    m_keepLines = false;
    m_keptRows.clear();
    m_outcome.notes.show(ctx().prompt(), true);
    m_outcome = {};
    if (m_listed)
        setLineKeys(false, true, false, false, false);
}

bool LendWindow::loadDocument(const QString&)
{
    // Lines come in through the loan query, not the list panel.
    return false;
}

void LendWindow::print()
{
    // The stored lines of the grid, read afresh: a new note not yet saved
    // has nothing to print.
    QStringList numbers;
    if (!isNewDocument())
        for (int r = 1; r <= m_grid->dataRows(); ++r)
            numbers << m_grid->text(r, CNo).trimmed();
    if (numbers.isEmpty()) {
        ctx().prompt().message(kNothingToPrint);
        return;
    }
    if (!fillLendPrint(ctx().db(), ctx().session(), numbers)) {
        ctx().prompt().message(QStringLiteral("打印数据出错！"));
        return;
    }
    ShowReport(ctx(), ctx().session().printTable(), printTemplate(kTemplate));
}

void LendWindow::runQuery()
{
    const rentals::LendingListing found = rentals::openRentalQuery(
        ctx(), rentals::LendingQueryMode::Lending, this,
        [this](const rentals::LendingListing& l) {
            rentals::showLendings(*m_grid, l);
            m_rowQty = l.rowQty;
        });
    if (found.status == rentals::LendingListing::Status::NotRun)
        return;
    m_listed = true;
    // Listed lines may be changed, not added or removed in the grid.
    m_cmd[0]->hide();
    m_cmd[2]->hide();
    setLineKeys(false, true, false, false, false);
    m_lineMode = 2;
    documentPanel()->parentWidget()->setEnabled(true);
    setKeyEnabled(EntryKey::New, false);
    setKeyEnabled(EntryKey::Delete, true);
    setKeyEnabled(EntryKey::Save, true);
    setKeyEnabled(EntryKey::Print, true);
}

QString LendWindow::documentKey() const
{
    return m_txt[0]->text().trimmed();
}

void LendWindow::setDocumentKey(const QString&)
{
    // Every line carries its own number in the grid.
}

QString LendWindow::documentSite() const
{
    return m_cmb[3]->currentText().trimmed();
}

void registerLendWindow(WindowRegistry& registry)
{
    registry.add(kWindow, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new LendWindow(ctx, args, parent);
    });
}

} // namespace yq::lending
