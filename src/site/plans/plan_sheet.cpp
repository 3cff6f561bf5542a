#include "site/plans/plan_sheet.h"

#include "util/date_text.h"
#include "site/sheet_title.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace yq::site {

namespace {

const QString kFileFormat = QStringLiteral("^序号|^文件名称|^后缀名|^上传日期|");

QLabel* required(QWidget* parent)
{
    auto* star = new QLabel(QStringLiteral("*"), parent);
    star->setStyleSheet(QStringLiteral("color: red"));
    return star;
}

} // namespace

PlanSheetPanel::PlanSheetPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1(6)"));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(sheetTitle(QStringLiteral("进度计划单"), this));

    auto* stateRow = new QHBoxLayout;
    m_state = new QLineEdit(this);
    m_state->setObjectName(QStringLiteral("TxtSh(0)"));
    m_archiver = new QLineEdit(this);
    m_archiver->setObjectName(QStringLiteral("TxtSh(1)"));
    stateRow->addStretch();
    stateRow->addWidget(new QLabel(QStringLiteral("状态："), this));
    stateRow->addWidget(m_state);
    stateRow->addWidget(new QLabel(QStringLiteral("归档人："), this));
    stateRow->addWidget(m_archiver);
    for (QLineEdit* box : {m_state, m_archiver}) {
        box->setReadOnly(true);
        box->setMaximumWidth(120);
    }
    outer->addLayout(stateRow);

    for (int i = 0; i < 5; ++i) {
        m_boxes[i] = new QLineEdit(this);
        m_boxes[i]->setObjectName(QStringLiteral("TxtFK(%1)").arg(i));
        m_boxes[i]->setMinimumWidth(130);
    }
    // A new plan's number is drawn again at save; it is never typed.
    m_boxes[0]->setReadOnly(true);
    m_site = new QComboBox(this);
    m_site->setObjectName(QStringLiteral("CmbFK(1)"));
    m_site->setEditable(true);
    m_site->setInsertPolicy(QComboBox::NoInsert);
    m_siteButton = new QPushButton(QStringLiteral("…"), this);
    m_siteButton->setObjectName(QStringLiteral("cmdgd(0)"));
    m_siteButton->setMaximumWidth(32);
    m_picker = new QDateEdit(this);
    m_picker->setObjectName(QStringLiteral("DTPFK(0)"));
    m_picker->setCalendarPopup(true);
    m_picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("进度计划编号："), this), 0, 0);
    form->addWidget(m_boxes[0], 0, 1);
    form->addWidget(required(this), 0, 2);
    form->addWidget(new QLabel(QStringLiteral("工地名称："), this), 0, 3);
    auto* siteLine = new QHBoxLayout;
    siteLine->addWidget(m_site, 1);
    siteLine->addWidget(m_siteButton);
    form->addLayout(siteLine, 0, 4);
    form->addWidget(required(this), 0, 5);
    form->addWidget(new QLabel(QStringLiteral("日期"), this), 1, 0);
    auto* dateLine = new QHBoxLayout;
    dateLine->addWidget(m_boxes[1], 1);
    dateLine->addWidget(m_picker);
    form->addLayout(dateLine, 1, 1);
    form->addWidget(new QLabel(QStringLiteral("进度计划名称"), this), 1, 3);
    form->addWidget(m_boxes[2], 1, 4);
    form->addWidget(required(this), 1, 5);
    form->addWidget(new QLabel(QStringLiteral("备注："), this), 2, 0);
    form->addWidget(m_boxes[3], 2, 1, 1, 4);
    form->addWidget(new QLabel(QStringLiteral("编制人:"), this), 3, 0);
    form->addWidget(m_boxes[4], 3, 1);
    form->addWidget(required(this), 3, 2);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(4, 2);
    outer->addLayout(form);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("TabStrip1"));
    auto* page = new QWidget(tabs);
    auto* pageLayout = new QVBoxLayout(page);
    m_files = new ListGrid(QStringLiteral("MSFFj"), kFileFormat, page);
    pageLayout->addWidget(m_files, 1);
    auto* keys = new QHBoxLayout;
    const char* captions[] = {"导入", "查看", "删除", "编制"};
    for (int i = 0; i < 4; ++i) {
        m_buttons[i] = new QPushButton(QString::fromUtf8(captions[i]), page);
        m_buttons[i]->setObjectName(QStringLiteral("Cmd(%1)").arg(i + 1));
        keys->addWidget(m_buttons[i]);
    }
    keys->addStretch();
    pageLayout->addLayout(keys);
    tabs->addTab(page, QStringLiteral("进度计划附件"));
    outer->addWidget(tabs, 1);

    connect(m_picker, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { m_boxes[1]->setText(d.toString(QStringLiteral("yyyy-MM-dd"))); });
    initFiles();
}

PlanFields PlanSheetPanel::fields() const
{
    // The date as stored: "yyyy-mm-dd" when the box holds a date.
    const QString typed = m_boxes[1]->text().trimmed();
    const QString date = storedDate(typed).isEmpty() ? typed : storedDate(typed);
    return {m_boxes[0]->text(), m_site->currentText(), date, m_boxes[2]->text(), m_boxes[3]->text(), m_boxes[4]->text()};
}

void PlanSheetPanel::setFields(const PlanFields& f)
{
    m_boxes[0]->setText(f.number);
    setSite(f.site);
    m_boxes[1]->setText(f.date);
    m_boxes[2]->setText(f.name);
    m_boxes[3]->setText(f.note);
    m_boxes[4]->setText(f.maker);
}

void PlanSheetPanel::setArchive(const QString& state, const QString& archiver)
{
    m_state->setText(state);
    m_archiver->setText(archiver);
}

QString PlanSheetPanel::archiveState() const
{
    return m_state->text();
}

void PlanSheetPanel::setSite(const QString& site)
{
    m_site->setCurrentText(site);
}

void PlanSheetPanel::setNumber(const QString& number)
{
    m_boxes[0]->setText(number);
}

void PlanSheetPanel::setDate(const QDate& date)
{
    m_boxes[1]->setText(date.toString(QStringLiteral("yyyy-MM-dd")));
}

void PlanSheetPanel::setToday(const QDate& date)
{
    const QSignalBlocker quiet(m_picker);
    m_picker->setDate(date);
}

void PlanSheetPanel::clear()
{
    setFields({});
    setArchive({}, {});
}

void PlanSheetPanel::focus(PlanCheck::Field field)
{
    switch (field) {
    case PlanCheck::Field::Site:
        m_site->setFocus();
        break;
    case PlanCheck::Field::Name:
        m_boxes[2]->setFocus();
        break;
    case PlanCheck::Field::Maker:
        m_boxes[4]->setFocus();
        break;
    default:
        break;
    }
}

void PlanSheetPanel::initFiles()
{
    m_files->clearRows();
    m_files->setFormat(kFileFormat);
    m_files->setColWidthsTwips({600, 4500, 2000, 2000, 1500});
}

void PlanSheetPanel::showFiles(const QList<PlanFile>& files)
{
    initFiles();
    QList<QStringList> rows;
    for (const PlanFile& f : files)
        rows.append({f.name, f.ext, f.uploaded, f.path});
    m_files->appendRows(rows);
}

QList<PlanFile> PlanSheetPanel::pendingFiles() const
{
    QList<PlanFile> out;
    for (int row = 1; row <= m_files->dataRows(); ++row)
        out.append({m_files->text(row, 1), m_files->text(row, 2), m_files->text(row, 3), m_files->text(row, 4)});
    return out;
}

void PlanSheetPanel::appendPending(const PlanFile& file)
{
    m_files->appendRow({file.name, file.ext, file.uploaded, file.path});
}

} // namespace yq::site
