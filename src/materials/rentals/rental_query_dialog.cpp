#include "materials/rentals/rental_query_dialog.h"

#include "seams/clock.h"
#include "seams/modal_runner.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/enter_navigation.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/screen_fit.h"
#include "ui/window_registry.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace yq::rentals {

namespace {

const QString kWindowName = QStringLiteral("租赁材料查询");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

QLabel* label(QWidget* parent, int index, const QString& caption)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QStringLiteral("Label1(%1)").arg(index));
    return l;
}

} // namespace

RentalQueryDialog::RentalQueryDialog(AppContext& ctx, LendingQueryMode mode, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_mode(mode)
{
    setObjectName(kWindowName);
    // The two openers name the dialog and its fields alike, but for the department.
    setWindowTitle(QStringLiteral("借用物资查询"));
    auto* grid = new QGridLayout(this);
    const bool lending = mode == LendingQueryMode::Lending;

    for (int i = 0; i < 3; ++i) {
        m_txt[i] = new QLineEdit(this);
        m_txt[i]->setObjectName(QStringLiteral("Txt(%1)").arg(i));
        shadeOnFocus(m_txt[i]);
        QLineEdit* t = m_txt[i];
        onFocusIn(t, [t] { t->selectAll(); });
    }
    for (int i = 0; i < 4; ++i) {
        m_cmb[i] = new QComboBox(this);
        m_cmb[i]->setObjectName(QStringLiteral("Cmb(%1)").arg(i));
        // The site is chosen from the list only; the others may be typed.
        m_cmb[i]->setEditable(i != 0);
        m_cmb[i]->setMinimumWidth(220);
        shadeOnFocus(m_cmb[i]);
        QComboBox* box = m_cmb[i];
        onFocusIn(box, [this, box] { fillList(box); });
    }
    const QDate today = m_ctx.clock().today();
    for (int i : {1, 2}) {
        m_dtp[i] = new QDateEdit(today, this);
        m_dtp[i]->setObjectName(QStringLiteral("DTP(%1)").arg(i));
        m_dtp[i]->setCalendarPopup(true);
        m_dtp[i]->setDisplayFormat(kDateFormat);
        m_txt[i]->setText(today.toString(kDateFormat));
        connect(m_dtp[i], &QDateEdit::dateChanged, this,
                [this, i](const QDate& d) { m_txt[i]->setText(d.toString(kDateFormat)); });
    }
    const auto dateBox = [this](int i) {
        auto* box = new QWidget(this);
        auto* line = new QHBoxLayout(box);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(m_txt[i], 1);
        line->addWidget(m_dtp[i]);
        return box;
    };

    int row = 0;
    const auto add = [&](QLabel* l, QWidget* field) {
        grid->addWidget(l, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };
    add(label(this, 0, QStringLiteral("单据编号：")), m_txt[0]);
    add(label(this, 3, QStringLiteral("工地名称")), m_cmb[0]);
    add(label(this, 1, lending ? QStringLiteral("借(领)用部门") : QStringLiteral("归还部门")), m_cmb[1]);
    add(label(this, 2, QStringLiteral("品名")), m_cmb[2]);
    add(label(this, 4, QStringLiteral("开始日期")), dateBox(1));
    add(label(this, 6, QStringLiteral("结束日期")), dateBox(2));
    add(label(this, 5, QStringLiteral("借用人")), m_cmb[3]);

    auto* keys = new QHBoxLayout;
    const QString captions[] = {QStringLiteral("确定"), QStringLiteral("重置"), QStringLiteral("退出")};
    QPushButton* key[3] = {};
    for (int i = 0; i < 3; ++i) {
        key[i] = new QPushButton(captions[i], this);
        key[i]->setObjectName(QStringLiteral("Cmd1(%1)").arg(i));
        key[i]->setAutoDefault(false);
        keys->addWidget(key[i]);
    }
    grid->addLayout(keys, row, 0, 1, 2);
    connect(key[0], &QPushButton::clicked, this, &RentalQueryDialog::query);
    connect(key[1], &QPushButton::clicked, this, &RentalQueryDialog::reset);
    connect(key[2], &QPushButton::clicked, this, &QDialog::reject);
    installEnterNavigation(this);
}

QString RentalQueryDialog::text(int i) const
{
    return m_txt[i]->text();
}

void RentalQueryDialog::fillList(QComboBox* box)
{
    Db& db = m_ctx.db();
    const QString site = m_cmb[0]->currentText().trimmed();
    if (box == m_cmb[1] && site.isEmpty()) {
        // The department field is left as it was.
        m_ctx.prompt().message(QStringLiteral("工地名称不能为空!"), kAppTitle);
        m_cmb[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    box->clear();
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    if (box == m_cmb[0]) {
        const SqlClause scope = m_ctx.session().sites.in(QStringLiteral("工地名称"));
        FillCombo(db, box, QStringLiteral("select 工地名称 from 工地名称 where") + scope.sql, scope.args);
    } else if (box == m_cmb[1]) {
        // The last site of that name, as the list of sites gives them.
        const QVariant no = db.lastValue(QStringLiteral("select 工地编号 from 工地名称 where 工地名称 = ?"), {site});
        m_siteNo = isNothing(no) ? 0 : no.toInt();
        FillCombo(db, box, QStringLiteral("select 承包商名称 from 承包商 where 工地编号 = ?"), {m_siteNo});
        FillComboKeep(db, box, QStringLiteral("select 名称 from 工种"));
    } else if (box == m_cmb[2]) {
        FillCombo(db, box, QStringLiteral("select 品名 from 材料品名表 where 类别 = '零星材料'"));
    } else if (box == m_cmb[3]) {
        const QString department = m_cmb[1]->currentText().trimmed();
        if (site.isEmpty() || department.isEmpty())
            return;
        const QVariant no = db.firstValue(
            QStringLiteral("select 承包商编号 from 承包商 where 工地编号 = ? and 承包商名称 = ?"), {m_siteNo, department});
        m_contractorNo = isNothing(no) ? 0 : no.toInt();
        FillCombo(db, box, QStringLiteral("select 提货人姓名 from 提货人 where 工地编号 = ? and 承包商编号 = ?"),
                  {m_siteNo, m_contractorNo});
        FillComboKeep(db, box, QStringLiteral("select 姓名 from 员工表 where 工种 = ?"), {department});
    }
    box->setCurrentIndex(-1);
}

void RentalQueryDialog::query()
{
    LendingConditions c;
    c.docNo = text(0);
    c.site = m_cmb[0]->currentText();
    c.department = m_cmb[1]->currentText();
    c.material = m_cmb[2]->currentText();
    c.firstDate = text(1);
    c.lastDate = text(2);
    c.person = m_cmb[3]->currentText();
    m_result = listLendings(m_ctx.db(), m_ctx.session().sites, m_mode, c);
    // The opener shows the rows (or only its header) before any message.
    if (m_listed)
        m_listed(m_result);
    if (m_result.status == LendingListing::Status::Empty)
        m_ctx.prompt().message(QStringLiteral("对不起，没有您要查询的结果！"), kPromptCaption, Prompt::Icon::None);
    else if (m_result.status == LendingListing::Status::Failed)
        m_ctx.prompt().message(QStringLiteral("查询信息出错！"), kPromptCaption, Prompt::Icon::None);
}

void RentalQueryDialog::reset()
{
    for (QLineEdit* t : m_txt)
        t->clear();
    for (QComboBox* box : m_cmb) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
}

void RentalQueryDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
}

void RentalQueryDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isVisible())
        centreOnScreen(this);
}

LendingListing openRentalQuery(AppContext& ctx, LendingQueryMode mode, QWidget* opener, RentalQueryDialog::Listed listed)
{
    WindowArgs args;
    args.values = {{QStringLiteral("QueryMode"), static_cast<int>(mode)}};
    std::unique_ptr<QDialog> dialog(ctx.windows().create(kWindowName, ctx, args, opener));
    auto* query = qobject_cast<RentalQueryDialog*>(dialog.get());
    if (!query)
        return {};
    query->onListed(std::move(listed));
    ctx.modalRunner().run(*query);
    return query->result();
}

void showLendings(ListGrid& grid, const LendingListing& listing)
{
    if (listing.status == LendingListing::Status::NotRun)
        return;
    grid.clearRows();
    grid.appendRows(listing.rows);
}

void registerRentalQueryWindow(WindowRegistry& registry)
{
    registry.add(kWindowName, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        const int mode = args.values.value(QStringLiteral("QueryMode")).toInt();
        return new RentalQueryDialog(ctx, mode == 9 ? LendingQueryMode::Return : LendingQueryMode::Lending, parent);
    });
}

} // namespace yq::rentals
