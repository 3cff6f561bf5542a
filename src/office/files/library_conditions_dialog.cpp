#include "office/files/library_conditions_dialog.h"

#include "files/library_files.h"
#include "office/files/library.h"
#include "pickers/generic/generic_picker.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/enter_navigation.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/named_widgets.h"
#include "ui/screen_fit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace yq::office {

namespace {
const QString kDay = QStringLiteral("yyyy-MM-dd");
}

LibraryConditionsDialog::LibraryConditionsDialog(AppContext& ctx, Found found, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_found(std::move(found))
{
    setObjectName(QStringLiteral("FrmfilefindCondition"));
    setWindowTitle(QStringLiteral("文件查询"));
    auto* grid = new QGridLayout(this);
    const char* labels[] = {"工地名称", "一级目录", "二级目录", "上传人"};
    for (int i = 0; i < 4; ++i) {
        m_boxes[i] = new QComboBox(this);
        m_boxes[i]->setObjectName(QStringLiteral("Cmb(%1)").arg(i));
        m_boxes[i]->setEditable(i == 3);
        m_boxes[i]->setInsertPolicy(QComboBox::NoInsert);
        m_boxes[i]->setMinimumWidth(200);
        grid->addWidget(new QLabel(QString::fromUtf8(labels[i]), this), i, 0);
        grid->addWidget(m_boxes[i], i, 1);
        if (i > 0)
            onFocusIn(m_boxes[i], [this, i] { fillList(i); });
        shadeOnFocus(m_boxes[i]);
    }
    m_boxes[0]->setEnabled(false);
    auto* siteButton = new QToolButton(this);
    siteButton->setObjectName(QStringLiteral("cmdgd"));
    siteButton->setText(QStringLiteral("…"));
    grid->addWidget(siteButton, 0, 2);
    const char* dateLabels[] = {"开始日期", "结束日期"};
    for (int i = 0; i < 2; ++i) {
        m_dates[i] = new QLineEdit(ctx.clock().today().toString(kDay), this);
        m_dates[i]->setObjectName(QStringLiteral("Txt(%1)").arg(i));
        auto* picker = namedDatePicker(QStringLiteral("DTP(%1)").arg(i), ctx.clock().today(), this);
        QLineEdit* box = m_dates[i];
        connect(picker, &QDateEdit::dateChanged, this, [box](const QDate& d) { box->setText(d.toString(kDay)); });
        shadeOnFocus(m_dates[i]);
        grid->addWidget(new QLabel(QString::fromUtf8(dateLabels[i]), this), 4 + i, 0);
        grid->addWidget(m_dates[i], 4 + i, 1);
        grid->addWidget(picker, 4 + i, 2);
    }
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("Cmd"));
    auto* quit = new QPushButton(QStringLiteral("退出"), this);
    quit->setObjectName(QStringLiteral("cmd1"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(quit);
    grid->addLayout(buttons, 6, 0, 1, 3);
    connect(siteButton, &QToolButton::clicked, this, &LibraryConditionsDialog::pickSite);
    connect(ok, &QPushButton::clicked, this, &LibraryConditionsDialog::search);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    installEnterNavigation(this);
    fitToScreen(this);
}

void LibraryConditionsDialog::pickSite()
{
    const auto chosen = pickers::pickOne(m_ctx, {34, QStringLiteral("工地选取")}, this);
    m_boxes[0]->clear();
    if (chosen)
        m_boxes[0]->addItem(chosen->r1);
}

void LibraryConditionsDialog::fillList(int box)
{
    Db& db = m_ctx.db();
    const QString site = m_boxes[0]->currentText().trimmed();
    const QString first = m_boxes[1]->currentText().trimmed();
    const SqlClause scope = m_ctx.session().sites.in(QStringLiteral("工地名称"));
    if (box == 1) {
        if (site.isEmpty())
            FillCombo(db, m_boxes[1], QStringLiteral("select distinct 一级目录 from 文件目录表 where") + scope.sql,
                      scope.args);
        else
            FillCombo(db, m_boxes[1], QStringLiteral("select 一级目录 from 文件目录表 where 工地名称 = ?"), {site});
    } else if (box == 2) {
        if (site.isEmpty() && first.isEmpty())
            return;
        QString sql = QStringLiteral("select 二级目录 from 文件目录表 where") + scope.sql;
        Args args = scope.args;
        if (!site.isEmpty()) {
            sql += QStringLiteral(" and 工地名称 = ?");
            args << site;
        }
        if (!first.isEmpty()) {
            sql += QStringLiteral(" and 一级目录 = ?");
            args << first;
        }
        FillCombo(db, m_boxes[2], sql, args);
    } else if (box == 3) {
        FillCombo(db, m_boxes[3], QStringLiteral("select distinct PersonName from 用户表"));
    }
}

void LibraryConditionsDialog::search()
{
    const LibraryQuery q = libraryQuery(m_ctx.session(), {m_boxes[0]->currentText(), m_boxes[1]->currentText(),
                                                          m_boxes[2]->currentText(), m_boxes[3]->currentText(),
                                                          m_dates[0]->text(), m_dates[1]->text()});
    if (!q.filter) {
        m_ctx.prompt().message(kBadDateMessage);
        m_dates[q.badDateBox - 4]->setFocus();
        return;
    }
    m_found(ListFiles(m_ctx.db(), *q.filter));
}

} // namespace yq::office
