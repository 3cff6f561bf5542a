#include "people/crew_window.h"

#include "numbering/doc_numbers.h"
#include "people/people_texts.h"
#include "people/typed_values.h"
#include "pickers/doc_query/query_opener.h"
#include "pickers/generic/generic_picker.h"
#include "seams/prompt.h"
#include "seams/shell.h"
#include "seams/clock.h"
#include "session/app_context.h"
#include "ui/enter_navigation.h"
#include "ui/list_grid.h"
#include "ui/screen_fit.h"
#include "ui/field_events.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace yq::people {

namespace {

constexpr int kTokenCol = 10;
// The calculator the key starts; a desktop without it starts nothing.
const QString kCalculator = QStringLiteral("gnome-calculator");

// The head-count boxes take digits, ".", "-" and the editing keys.
void acceptCountKeys(QLineEdit* box, Prompt& prompt)
{
    new EventHook(box, [&prompt](QEvent* e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        const QString text = static_cast<QKeyEvent*>(e)->text();
        if (text.isEmpty() || text[0].category() == QChar::Other_Control)
            return false;
        const QChar c = text[0];
        if (text.size() == 1 && ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
                                 c == QLatin1Char('-')))
            return false;
        prompt.message(kMustBeNumber);
        return true;
    });
}

} // namespace

CrewWindow::CrewWindow(AppContext& ctx, QWidget* parent) : GuardedDialog(ctx, parent)
{
    setObjectName(QStringLiteral("FrmBzkq"));
    setWindowTitle(QStringLiteral("班组考勤管理"));
    auto* outer = new QVBoxLayout(this);
    m_bar = keyBar(QStringLiteral("Toolbar1"),
                   {QStringLiteral("查找"), QStringLiteral("添加"), QStringLiteral("删除"), QStringLiteral("保存"),
                    QStringLiteral("打印"), QStringLiteral("重置"), QStringLiteral("计算器"), QStringLiteral("退出")},
                   this);
    key(m_bar, Print)->setVisible(false);
    outer->addWidget(m_bar);
    for (int n = 1; n <= 8; ++n)
        connect(key(m_bar, n), &QAction::triggered, this, [this, n] { keyPressed(n); });
    auto* title = titleLabel(QStringLiteral("班组考勤登记"), this, QStringLiteral("Label1"));
    outer->addWidget(title);
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("Picture1(0)"));
    auto* panel = new QVBoxLayout(m_panel);
    panel->setContentsMargins(0, 0, 0, 0);
    auto* fields = new QWidget(m_panel);
    buildFields(fields);
    panel->addWidget(fields);
    auto* buttons = new QHBoxLayout;
    const QStringList captions = {QStringLiteral("继续添加"), QStringLiteral("修改"), QStringLiteral("清除"),
                                  QStringLiteral("确认"), QStringLiteral("取消")};
    for (int i = 0; i < 5; ++i) {
        m_cmd[i] = new QPushButton(captions[i], m_panel);
        m_cmd[i]->setObjectName(QStringLiteral("Cmd(%1)").arg(i));
        buttons->addWidget(m_cmd[i]);
    }
    buttons->addStretch();
    panel->addLayout(buttons);
    m_list = new ListGrid(QStringLiteral("MSH"), kCrewListFormat + QStringLiteral("|"), m_panel);
    m_list->setColumnHidden(kTokenCol, true);
    m_list->setMinimumSize(1060, 300);
    quietFocus(m_list);
    panel->addWidget(m_list, 1);
    outer->addWidget(m_panel, 1);

    connect(m_cmd[Clear], &QPushButton::clicked, this, &CrewWindow::clearRow);
    connect(m_cmd[Confirm], &QPushButton::clicked, this, &CrewWindow::confirm);
    connect(m_cmd[Cancel], &QPushButton::clicked, this, &CrewWindow::cancel);
    connect(m_list, &ListGrid::currentRowChanged, this, &CrewWindow::selectRow);
    connect(m_list, &ListGrid::clicked, this, [this] { selectRow(m_list->currentRow()); });

    shadeFields(this);
    installEnterNavigation(this);
    reset();
    m_panel->setEnabled(false);
    centreOnScreen(this);
}

void CrewWindow::buildFields(QWidget* area)
{
    auto* g = new QGridLayout(area);
    g->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 7; ++i)
        m_txt[i] = textBox(QStringLiteral("Txt(%1)").arg(i), area);
    for (int i : {0, 5, 6})
        m_txt[i]->setEnabled(false);
    for (int i : {3, 4})
        acceptCountKeys(m_txt[i], m_ctx.prompt());
    m_remark = new QPlainTextEdit(area);
    m_remark->setObjectName(QStringLiteral("Txt(7)"));
    m_remark->setMaximumHeight(52);
    m_remark->setTabChangesFocus(true);
    m_crew = comboBox(QStringLiteral("CmbBz"), area, kCrewNames);
    m_picker = linkPicker(new QDateEdit(m_ctx.clock().today(), area), QStringLiteral("DTP"), m_txt[2]);
    QToolButton* partyKey = pickButton(QStringLiteral("CmdFind"), area, QStringLiteral("选择分包商"));
    connect(partyKey, &QToolButton::clicked, this, [this] {
        pickers::PickRequest r{15, QStringLiteral("分包商选取"), true, {}};
        const auto chosen = pickers::pickOne(m_ctx, r, this);
        m_txt[1]->setText(chosen ? chosen->r1 : QString());
    });
    QToolButton* siteKey = pickButton(QStringLiteral("cmdgd"), area, QStringLiteral("选择工地"));
    connect(siteKey, &QToolButton::clicked, this, [this] { pickSiteInto(m_ctx, 125, m_txt[5]); });
    g->addWidget(label(QStringLiteral("机器编号："), area), 0, 4);
    g->addWidget(m_txt[0], 0, 5);
    g->addWidget(label(QStringLiteral("分包商名称："), area), 1, 0);
    g->addWidget(withButtons(m_txt[1], {partyKey}), 1, 1);
    g->addWidget(label(QStringLiteral("所属班组："), area), 1, 2);
    g->addWidget(m_crew, 1, 3);
    g->addWidget(label(QStringLiteral("发生日期："), area), 1, 4);
    g->addWidget(withButtons(m_txt[2], {m_picker}), 1, 5);
    g->addWidget(label(QStringLiteral("大工人数："), area), 2, 0);
    g->addWidget(m_txt[3], 2, 1);
    g->addWidget(label(QStringLiteral("小工人数："), area), 2, 2);
    g->addWidget(m_txt[4], 2, 3);
    g->addWidget(label(QStringLiteral("工地名称："), area), 2, 4);
    g->addWidget(withButtons(m_txt[5], {siteKey}), 2, 5);
    g->addWidget(label(QStringLiteral("制单人："), area), 3, 0);
    g->addWidget(m_txt[6], 3, 1);
    g->addWidget(label(QStringLiteral("备注："), area), 4, 0);
    g->addWidget(m_remark, 4, 1, 1, 5);
    for (int c : {1, 3, 5})
        g->setColumnStretch(c, 1);
}

void CrewWindow::setKeys(std::initializer_list<std::pair<Key, bool>> keys)
{
    for (const auto& [k, on] : keys)
        key(m_bar, k)->setEnabled(on);
}

void CrewWindow::setButtons(std::initializer_list<std::pair<Button, bool>> buttons)
{
    for (const auto& [b, on] : buttons)
        m_cmd[b]->setEnabled(on);
}

void CrewWindow::emptyFields(std::initializer_list<int> boxes)
{
    for (int i : boxes) {
        if (i == 7)
            m_remark->clear();
        else if (i == 8)
            m_crew->setEditText({});
        else
            m_txt[i]->clear();
    }
}

void CrewWindow::reset()
{
    setPickerDate(m_picker, m_ctx.clock().today());
    emptyFields({0, 1, 2, 3, 4, 5, 6, 7, 8});
    setButtons({{Continue, false}, {Modify, false}, {Clear, false}, {Confirm, false}, {Cancel, false}});
    m_editMode = false;
    setKeys({{Find, true}, {Add, true}, {Print, true}, {Delete, false}, {Save, false}});
    const QSignalBlocker quiet(m_list);
    m_list->clearRows();
    m_list->setColWidthsTwips({1000, 2000, 2500, 2000, 2000, 1500, 1500, 2500, 1800, 2500});
    m_rows.clear();
    m_entryMode = 0;
    m_newBatch = false;
}

QString CrewWindow::token(int row) const
{
    return m_list->text(row, kTokenCol);
}

// Rows the crew query put into the list are stored records as listed.
void CrewWindow::adoptListedRows()
{
    for (int r = 1; r <= m_list->dataRows(); ++r) {
        if (!token(r).isEmpty())
            continue;
        const QString t = QStringLiteral("s%1").arg(++m_nextToken);
        m_list->setText(r, kTokenCol, t);
        m_rows.insert(t, {m_list->rowTexts(r).mid(1, CrewCols), false});
    }
}

void CrewWindow::keyPressed(int n)
{
    m_editMode = false;
    switch (n) {
    case Find: find(); break;
    case Add: startBatch(); break;
    case Delete: deleteRecord(); break;
    case Save: save(); break;
    case Reset:
        reset();
        m_panel->setEnabled(false);
        break;
    case Calculator:
        if (m_ctx.shell())
            m_ctx.shell()->start(kCalculator);
        break;
    case Quit: reject(); break;
    default: break;
    }
}

void CrewWindow::find()
{
    setKeys({{Add, false}, {Print, true}, {Delete, true}, {Save, true}});
    m_panel->setEnabled(true);
    const docquery::QueryOutcome outcome = docquery::openCondQuery(m_ctx, 10, this);
    const QSignalBlocker quiet(m_list);
    docquery::applyQueryOutcome(*this, outcome);
    if (outcome.status == docquery::QueryStatus::Found) {
        // A new list: what the old one held is gone, saved or not.
        m_rows.clear();
        m_newBatch = false;
        adoptListedRows();
    }
}

void CrewWindow::startBatch()
{
    m_entryMode = 1;
    m_newBatch = true;
    emptyFields({0, 1, 2, 3, 4, 5, 6, 7, 8});
    setKeys({{Find, false}, {Add, false}, {Delete, false}, {Save, true}, {Reset, true}});
    setButtons({{Confirm, true}, {Cancel, true}, {Clear, false}});
    m_cmd[Clear]->setVisible(true);
    {
        const QSignalBlocker quiet(m_list);
        m_list->clearRows();
    }
    m_rows.clear();
    m_txt[2]->setText(dateText(m_ctx.clock().today()));
    m_panel->setEnabled(true);
    m_txt[0]->setText(NewDocNo(m_ctx.db(), m_ctx.clock().today(), QStringLiteral("班组考勤表"), QStringLiteral("BZ")));
    m_txt[6]->setText(m_ctx.session().curUserName);
    m_txt[2]->setFocus();
    m_editMode = true;
}

void CrewWindow::deleteRecord()
{
    const int row = m_list->currentRow();
    if (m_txt[0]->text().trimmed().isEmpty() || row < 1) {
        m_ctx.prompt().message(
            QStringLiteral("请在列表中选择您要删除的记录，如果没有请先查询出要删除的记录再进行删除操作！"));
        return;
    }
    if (!m_ctx.prompt().ask(QStringLiteral("您确认要删除该条记录吗！")))
        return;
    const RowState state = m_rows.value(token(row));
    // A record not saved yet only leaves the list.
    if (state.listed) {
        const CrewSave r = deleteCrew(m_ctx.db(), m_ctx.session(), *state.listed);
        if (r.status != CrewStatus::Saved) {
            m_ctx.prompt().message(r.message);
            return;
        }
    }
    m_rows.remove(token(row));
    {
        const QSignalBlocker quiet(m_list);
        m_list->removeRow(row);
    }
    emptyFields({0, 1, 2, 3, 4, 5, 6, 7, 8});
    setKeys({{Find, true}, {Add, true}});
}

void CrewWindow::save()
{
    if (m_list->dataRows() == 0) {
        m_ctx.prompt().message(
            QStringLiteral("列表中没有您要保存的记录,请先点击列表右上方的确认按钮后再点击保存按钮！"));
        return;
    }
    // New records, and stored ones the user changed since they were listed.
    QList<CrewLine> lines;
    QList<int> rows;
    for (int r = 1; r <= m_list->dataRows(); ++r) {
        const RowState state = m_rows.value(token(r));
        if (state.listed && !state.changed)
            continue;
        lines << CrewLine{m_list->rowTexts(r).mid(1, CrewCols), state.listed};
        rows << r;
    }
    const CrewSave result = saveCrewLines(m_ctx.db(), m_ctx.session(), m_ctx.clock().today(), lines);
    if (result.status != CrewStatus::Saved) {
        m_ctx.prompt().message(result.message);
        return;
    }
    for (int i = 0; i < rows.size(); ++i) {
        for (int c = 0; c < CrewCols; ++c)
            m_list->setText(rows[i], c + 1, result.saved[i][c]);
        m_rows[token(rows[i])] = {result.saved[i], false};
    }
    m_newBatch = false;
    setKeys({{Find, true}, {Add, true}, {Print, true}, {Delete, false}, {Save, false}});
    setButtons({{Clear, false}, {Confirm, false}, {Cancel, false}});
}

void CrewWindow::selectRow(int row)
{
    if (row < 1 || row > m_list->dataRows())
        return;
    for (int c = 0; c < CrewCols; ++c) {
        const QString text = m_list->text(row, c + 1);
        switch (c) {
        case Party: m_txt[1]->setText(text); break;
        case Crew: m_crew->setEditText(text); break;
        case Date: m_txt[2]->setText(text); break;
        case Skilled: m_txt[3]->setText(text); break;
        case Unskilled: m_txt[4]->setText(text); break;
        case Site: m_txt[5]->setText(text); break;
        case Maker: m_txt[6]->setText(text); break;
        case Remark: m_remark->setPlainText(text); break;
        default: m_txt[0]->setText(text); break;
        }
    }
    setButtons({{Confirm, true}});
    m_cmd[Clear]->setVisible(true);
    if (!m_newBatch)
        m_entryMode = 2;
    const bool mine = mayChangeCrew(m_ctx.session(), m_txt[6]->text());
    setKeys({{Delete, mine}, {Save, mine}});
    setButtons({{Confirm, mine}});
    m_cmd[Clear]->setVisible(mine);
}

bool CrewWindow::CheckEntryFields()
{
    for (QLineEdit* box : m_txt)
        if (box->text().isEmpty()) {
            box->setFocus();
            return false;
        }
    if (m_crew->currentText().isEmpty()) {
        m_crew->setFocus();
        return false;
    }
    return true;
}

CrewCells CrewWindow::fieldCells() const
{
    return {m_txt[0]->text(), m_txt[1]->text(), m_crew->currentText(), m_txt[2]->text(), m_txt[3]->text(),
            m_txt[4]->text(), m_txt[5]->text(), m_txt[6]->text(), m_remark->toPlainText()};
}

void CrewWindow::confirm()
{
    if (!CheckEntryFields()) {
        m_ctx.prompt().message(QStringLiteral("填写项不能为空，请检查！"));
        return;
    }
    if (!readTypedDate(m_txt[2]->text()).isValid()) {
        m_ctx.prompt().message(kBadDate);
        m_txt[2]->setFocus();
        return;
    }
    if (m_remark->toPlainText().trimmed().size() > kCrewRemarkLimit) {
        m_ctx.prompt().message(QStringLiteral("备注不能超过%1个字符，请检查！").arg(kCrewRemarkLimit));
        m_remark->setFocus();
        return;
    }
    const CrewCells cells = fieldCells();
    if (m_entryMode == 1) {
        const QString t = QStringLiteral("n%1").arg(++m_nextToken);
        const QSignalBlocker quiet(m_list);
        m_list->appendRow(cells + QStringList{t});
        m_rows.insert(t, {});
    } else if (m_entryMode == 2) {
        const int row = m_list->currentRow();
        if (row >= 1) {
            for (int c = 0; c < CrewCols; ++c)
                m_list->setText(row, c + 1, cells[c]);
            m_rows[token(row)].changed = true;
        }
    }
    emptyFields({0, 1, 3, 4, 5, 7, 8});
    setButtons({{Clear, true}, {Confirm, false}, {Cancel, false}});
    if (m_entryMode == 1 && m_ctx.prompt().ask(QStringLiteral("是否继续添加?"))) {
        continueAdding();
        return;
    }
    m_entryMode = 0;
    m_editMode = true;
}

void CrewWindow::continueAdding()
{
    m_entryMode = 1;
    emptyFields({1, 2, 3, 4, 7});
    // A number to show; the save takes each record's number again.
    const int last = m_list->dataRows();
    m_txt[0]->setText(last == 0 ? NewDocNo(m_ctx.db(), m_ctx.clock().today(), QStringLiteral("班组考勤表"),
                                           QStringLiteral("BZ"))
                                : NextCodeNo(m_list->text(last, 1)));
    setButtons({{Confirm, true}, {Cancel, true}, {Modify, false}, {Clear, false}});
    m_txt[2]->setFocus();
}

void CrewWindow::cancel()
{
    m_entryMode = 0;
    emptyFields({2, 3});
    setButtons({{Clear, false}, {Confirm, false}, {Cancel, false}});
}

void CrewWindow::clearRow()
{
    const QSignalBlocker quiet(m_list);
    if (m_list->dataRows() == 1) {
        m_rows.remove(token(1));
        m_list->clearRows();
        m_editMode = false;
        return;
    }
    const int row = m_list->currentRow();
    if (row < 1)
        return;
    m_rows.remove(token(row));
    m_list->removeRow(row);
}

} // namespace yq::people
