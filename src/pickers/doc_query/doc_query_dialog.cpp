#include "pickers/doc_query/doc_query_dialog.h"

#include "pickers/doc_query/doc_query_codes.h"
#include "seams/clock.h"
#include "session/app_context.h"
#include "ui/enter_navigation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace yq::docquery {

DocQueryDialog::DocQueryDialog(AppContext& ctx, int code, QWidget* parent)
    : QueryDialog(ctx, docQueryCode(code), parent)
{
    setObjectName(QStringLiteral("原材料单据查询"));
    setWindowTitle(QStringLiteral("原材料单据查询"));
    build();
    applyLayout();
    installEnterNavigation(this);
}

void DocQueryDialog::build()
{
    auto* grid = new QGridLayout(this);
    const auto label = [this](int i, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QStringLiteral("Lab(%1)").arg(i));
        return l;
    };
    const auto combo = [this](int i) {
        auto* b = new QComboBox(this);
        b->setObjectName(QStringLiteral("Cmb(%1)").arg(i));
        b->setEditable(true);
        b->setMinimumWidth(220);
        watchBox(b);
        return b;
    };
    const auto pickKey = [this](const QString& name) {
        auto* k = new QToolButton(this);
        k->setObjectName(name);
        k->setText(QStringLiteral("…"));
        return k;
    };

    // Row by row as the dialog shows them: label, box, key beside it.
    struct Row {
        int lab;
        int cmb;
        QString key;
    };
    const Row rows[] = {{7, 2, QStringLiteral("cmdgd")}, {11, 9, {}}, {8, 6, QStringLiteral("CmdBh(0)")},
                        {9, 7, QStringLiteral("CmdBh(1)")}, {0, 0, {}}, {1, 1, QStringLiteral("CmdBh(2)")},
                        {10, 8, {}}, {2, 3, {}}, {3, 4, {}}, {4, 5, {}}};
    const QString captions[] = {QStringLiteral("单据编号"), QStringLiteral("供应商名称"), QStringLiteral("付款标志"),
                                QStringLiteral("经办(采购人)"), QStringLiteral("制单人"), QStringLiteral("开始日期"),
                                QStringLiteral("结束日期"), QStringLiteral("工地名称"), QStringLiteral("计划编号"),
                                QStringLiteral("供销采购合同编号"), QStringLiteral("材料名称"),
                                QStringLiteral("分部工程或进度")};
    int r = 0;
    for (const Row& row : rows) {
        grid->addWidget(label(row.lab, captions[row.lab]), r, 0);
        grid->addWidget(combo(row.cmb), r, 1);
        if (!row.key.isEmpty())
            grid->addWidget(pickKey(row.key), r, 2);
        if (row.cmb == 3) {
            auto* ck = new QCheckBox(QStringLiteral("现付"), this);
            ck->setObjectName(QStringLiteral("Ck"));
            grid->addWidget(ck, r, 2);
        }
        ++r;
    }
    const QDate today = m_ctx.clock().today();
    for (int i : {1, 2}) {
        grid->addWidget(label(4 + i, captions[4 + i]), r, 0);
        auto* line = new QHBoxLayout;
        m_dtp[i] = new QDateEdit(today, this);
        m_dtp[i]->setObjectName(QStringLiteral("DTP(%1)").arg(i));
        m_dtp[i]->setCalendarPopup(true);
        m_dtp[i]->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        m_txt[i] = new QLineEdit(this);
        m_txt[i]->setObjectName(QStringLiteral("Txt(%1)").arg(i));
        watchBox(m_txt[i]);
        line->addWidget(m_dtp[i]);
        line->addWidget(m_txt[i]);
        grid->addLayout(line, r, 1, 1, 2);
        connect(m_dtp[i], &QDateEdit::dateChanged, this, [this, i](const QDate& d) { dateChanged(i, d); });
        ++r;
    }
    auto* keys = new QHBoxLayout;
    const QString keyCaptions[] = {QStringLiteral("确定"), QStringLiteral("重置"), QStringLiteral("退出")};
    for (int i = 0; i < 3; ++i) {
        auto* k = new QPushButton(keyCaptions[i], this);
        k->setObjectName(QStringLiteral("Cmd(%1)").arg(i));
        k->setAutoDefault(false);
        keys->addWidget(k);
    }
    grid->addLayout(keys, r, 0, 1, 3);

    // The states at load; the code's layout changes them afterwards.
    for (const char* name : {"Lab(11)", "Cmb(9)", "Lab(8)", "Cmb(6)", "CmdBh(0)", "Lab(9)", "Cmb(7)", "CmdBh(1)",
                             "CmdBh(2)", "Lab(10)", "Cmb(8)", "Ck"})
        control(QString::fromUtf8(name))->setVisible(false);
    // The site comes only from the site picker, within the user's sites.
    control(QStringLiteral("Cmb(2)"))->setEnabled(false);

    connect(findChild<QPushButton*>(QStringLiteral("Cmd(0)")), &QPushButton::clicked, this, &DocQueryDialog::query);
    connect(findChild<QPushButton*>(QStringLiteral("Cmd(1)")), &QPushButton::clicked, this,
            &DocQueryDialog::clearConditions);
    connect(findChild<QPushButton*>(QStringLiteral("Cmd(2)")), &QPushButton::clicked, this, &QDialog::reject);
    connect(findChild<QToolButton*>(QStringLiteral("cmdgd")), &QToolButton::clicked, this,
            [this] { pickFirstTicked(42, QStringLiteral("Cmb(2)")); });
    connect(findChild<QToolButton*>(QStringLiteral("CmdBh(0)")), &QToolButton::clicked, this,
            [this] { pickFirstCell(25, QStringLiteral("计划单号查询"), QStringLiteral("Cmb(6)")); });
    connect(findChild<QToolButton*>(QStringLiteral("CmdBh(1)")), &QToolButton::clicked, this,
            [this] { pickFirstCell(26, QStringLiteral("供销采购合同编号查询"), QStringLiteral("Cmb(7)")); });
    connect(findChild<QToolButton*>(QStringLiteral("CmdBh(2)")), &QToolButton::clicked, this,
            [this] { pickR1(3, QStringLiteral("供应商"), QStringLiteral("Cmb(1)")); });
}

void DocQueryDialog::dateChanged(int index, const QDate& date)
{
    // The date condition is the text box: it applies once the picker changed.
    m_txt[index]->setText(date.toString(QStringLiteral("yyyy-MM-dd")));
}

void DocQueryDialog::clearConditions()
{
    for (int i = 0; i <= 5; ++i)
        setTextOf(QStringLiteral("Cmb(%1)").arg(i), {});
    m_txt[1]->clear();
    m_txt[2]->clear();
}

void DocQueryDialog::query()
{
    if (!runQueryFor(filledBoxes(true), QStringLiteral("请选择查询条件")))
        return;
    // A failed query keeps the dialog open with its conditions.
    if (m_outcome.status != QueryStatus::Failed)
        accept();
}

} // namespace yq::docquery
