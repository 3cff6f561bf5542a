#include "site/logs/log_sheet.h"

#include "site/sheet_title.h"
#include "ui/list_fill.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace yq::site {

namespace {

const QStringList kWeather = {"晴", "阴",  "多云", "晴转多云", "多云转晴", "阴转多云", "阴转晴",
                              "小雨", "中雨", "大雨", "阵雨",     "暴雨",     "雷雨",     "小雪",
                              "中雪", "大雪", "暴风雪", "沙尘暴", "雾",       "大雾"};

QStringList windForces(bool night)
{
    QStringList items = {"无风", "轻微", "和缓", "阵风", "强风", "烈风", "暴风", "台风"};
    if (!night)
        items << "飓风";
    for (int f = 1; f <= 11; ++f)
        items << QStringLiteral("%1-%2级").arg(f).arg(f + 1);
    return items;
}

QStringList temperatures()
{
    QStringList items;
    for (int t = -50; t <= 50; ++t)
        items << QString::number(t) + QStringLiteral("°");
    return items;
}

QLabel* label(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

} // namespace

LogSheetPanel::LogSheetPanel(Db& db, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1(1)"));
    auto* outer = new QVBoxLayout(this);

    auto* stateRow = new QHBoxLayout;
    m_state = new QLineEdit(this);
    m_state->setObjectName(QStringLiteral("TxtSh(0)"));
    m_archiver = new QLineEdit(this);
    m_archiver->setObjectName(QStringLiteral("TxtSh(1)"));
    for (QLineEdit* box : {m_state, m_archiver}) {
        box->setReadOnly(true);
        box->setMaximumWidth(110);
    }
    stateRow->addWidget(label(QStringLiteral("状态："), this));
    stateRow->addWidget(m_state);
    stateRow->addWidget(label(QStringLiteral("归档人："), this));
    stateRow->addWidget(m_archiver);
    stateRow->addStretch();
    outer->addLayout(stateRow);

    outer->addWidget(sheetTitle(QStringLiteral("施工日志"), this));

    // Site and date: the date parts are fixed by the new-log dialog.
    auto* head = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        m_head[i] = new QLineEdit(this);
        m_head[i]->setObjectName(QStringLiteral("TxtRz(%1)").arg(i));
        m_head[i]->setReadOnly(true);
        m_head[i]->setMaximumWidth(i == 0 ? 16777215 : (i == 1 ? 60 : 40));
    }
    head->addWidget(label(QStringLiteral("工程名称："), this));
    head->addWidget(m_head[0], 1);
    head->addSpacing(12);
    head->addWidget(label(QStringLiteral("日期："), this));
    const char* parts[] = {"年", "月", "日"};
    for (int i = 1; i <= 3; ++i) {
        head->addWidget(m_head[i]);
        head->addWidget(label(QString::fromUtf8(parts[i - 1]), this));
    }
    head->addWidget(label(QStringLiteral("星期"), this));
    head->addWidget(m_head[4]);
    outer->addLayout(head);

    // Weather by day and by night.
    auto* weather = new QGridLayout;
    const char* heads[] = {"天气状况", "风力", "最高/最低气温", "备注"};
    for (int c = 0; c < 4; ++c) {
        auto* h = label(QString::fromUtf8(heads[c]), this);
        h->setAlignment(Qt::AlignCenter);
        weather->addWidget(h, 0, c + 1);
    }
    weather->addWidget(label(QStringLiteral("白天"), this), 1, 0);
    weather->addWidget(label(QStringLiteral("夜里："), this), 2, 0);
    const QStringList temps = temperatures();
    for (int row = 0; row < 2; ++row) {
        weather->addWidget(combo(1 + row, kWeather, 110), row + 1, 1);
        weather->addWidget(combo(3 + row, windForces(row == 1), 100), row + 1, 2);
        auto* pair = new QHBoxLayout;
        pair->addWidget(combo(5 + 2 * row, temps, 76));
        pair->addWidget(label(QStringLiteral("/"), this));
        pair->addWidget(combo(6 + 2 * row, temps, 76));
        weather->addLayout(pair, row + 1, 3);
        QPlainTextEdit* remark = note(5 + row);
        remark->setFixedHeight(46);
        weather->addWidget(remark, row + 1, 4);
    }
    weather->setColumnStretch(4, 1);
    outer->addLayout(weather);

    const char* records[] = {"生产记录情况：(部位项目、机械作业、班组工作、生产存在问题等)",
                             "技术质量安全工作记录：(技术质量安全活动、技术质量安全问题、检查评定验收等)",
                             "材料、构件进场记录："};
    for (int i = 0; i < 3; ++i) {
        outer->addWidget(label(QString::fromUtf8(records[i]), this));
        QPlainTextEdit* box = note(7 + i);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setMinimumHeight(56);
        outer->addWidget(box, 2);
    }

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    auto* readersPage = new QWidget(m_tabs);
    auto* readersLayout = new QVBoxLayout(readersPage);
    QPlainTextEdit* readers = note(10);
    readers->setReadOnly(true);
    readersLayout->addWidget(readers);
    m_tabs->addTab(readersPage, QStringLiteral("已阅人"));
    m_tabs->setMinimumHeight(190);
    outer->addWidget(m_tabs, 3);

    auto* people = new QHBoxLayout;
    people->addWidget(label(QStringLiteral("工程负责人："), this));
    people->addWidget(combo(9, {}, 0), 1);
    people->addSpacing(24);
    people->addWidget(label(QStringLiteral("记录人："), this));
    people->addWidget(combo(10, {}, 0), 1);
    m_combos[10]->setEnabled(false);
    outer->addLayout(people);
    const QString names = QStringLiteral("select distinct 姓名 from 员工表 order by 姓名");
    FillCombo(db, m_combos[9], names);
    FillCombo(db, m_combos[10], names);
    clear();
}

QComboBox* LogSheetPanel::combo(int index, const QStringList& items, int minWidth)
{
    auto* box = new QComboBox(this);
    box->setMinimumWidth(minWidth);
    box->setObjectName(QStringLiteral("CmbRz(%1)").arg(index));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setMaxVisibleItems(20);
    m_combos[index] = box;
    return box;
}

QPlainTextEdit* LogSheetPanel::note(int index)
{
    auto* box = new QPlainTextEdit(this);
    box->setObjectName(QStringLiteral("TxtRz(%1)").arg(index));
    box->setTabChangesFocus(true);
    m_notes[index - 5] = box;
    return box;
}

LogSheet LogSheetPanel::sheet() const
{
    LogSheet s;
    s.site = m_head[0]->text();
    s.year = m_head[1]->text();
    s.month = m_head[2]->text();
    s.day = m_head[3]->text();
    s.weekday = m_head[4]->text();
    // Weather, wind and temperatures, then the remarks and records, then the leader.
    for (int i = 0; i < 8; ++i)
        s.texts[i] = m_combos[i + 1]->currentText();
    for (int i = 8; i < 13; ++i)
        s.texts[i] = m_notes[i - 8]->toPlainText();
    s.texts[13] = m_combos[9]->currentText();
    s.recorder = m_combos[10]->currentText();
    return s;
}

void LogSheetPanel::setSheet(const LogSheet& s)
{
    const QString head[] = {s.site, s.year, s.month, s.day, s.weekday};
    for (int i = 0; i < 5; ++i)
        m_head[i]->setText(head[i]);
    for (int i = 0; i < 8; ++i)
        m_combos[i + 1]->setCurrentText(s.texts[i]);
    for (int i = 8; i < 13; ++i)
        m_notes[i - 8]->setPlainText(s.texts[i]);
    m_combos[9]->setCurrentText(s.texts[13]);
    m_combos[10]->setCurrentText(s.recorder);
}

void LogSheetPanel::setArchive(const QString& state, const QString& archiver)
{
    m_state->setText(state);
    m_archiver->setText(archiver);
}

void LogSheetPanel::setReaders(const QString& readers)
{
    m_notes[5]->setPlainText(readers);
}

void LogSheetPanel::clear()
{
    setSheet({});
    setArchive({}, {});
    setReaders({});
    // An editable box shows its first item unless told to show nothing.
    for (QComboBox* box : m_combos)
        if (box) {
            box->setCurrentIndex(-1);
            box->clearEditText();
        }
}

QWidget* LogSheetPanel::firstEmptyHeadBox() const
{
    for (QLineEdit* box : m_head)
        if (box->text().isEmpty())
            return box;
    return nullptr;
}

bool LogSheetPanel::headBoxesFilled(int count) const
{
    for (int i = 0; i < count; ++i)
        if (m_head[i]->text().trimmed().isEmpty())
            return false;
    return true;
}

} // namespace yq::site
