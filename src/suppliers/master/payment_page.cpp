#include "suppliers/master/payment_page.h"

#include "seams/clock.h"
#include "session/app_context.h"
#include "ui/blank_date_edit.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace yq::suppliers {

namespace {

const ControlArray fk{QStringLiteral("TxtFK")};
const ControlArray cmbFk{QStringLiteral("CmbFK")};
} // namespace

PaymentPage::PaymentPage(AppContext& ctx, const SupplierPickers& pickers, QWidget* parent)
    : TabPage(ctx, QStringLiteral("Picture1(6)"), parent), m_payments(ctx.db(), ctx.session())
{
    addToolbar(QStringLiteral("TobarFK"), {QStringLiteral("添加"), QStringLiteral("修改"), QStringLiteral("删除"),
                                           QStringLiteral("保存"), QStringLiteral("查询"), QStringLiteral("刷新"),
                                           QStringLiteral("预览")});
    addCombo(cmbFk(0), QStringLiteral("供应商类别："), 0, 0,
             {QStringLiteral("大材"), QStringLiteral("零星材料"), QStringLiteral("租赁材料"), QStringLiteral("运输")});
    addCombo(cmbFk(1), QStringLiteral("供应商："), 0, 3);
    auto* pick = new QPushButton(QStringLiteral("..."), this);
    pick->setObjectName(QStringLiteral("cmdgys(1)"));
    pick->setEnabled(bool(pickers.supplier));
    m_fields->addWidget(pick, 0, 5);
    addCombo(cmbFk(2), QStringLiteral("付款方式："), 1, 0,
             {QStringLiteral("现金"), QStringLiteral("支票"), QStringLiteral("汇票"), QStringLiteral("网银")});
    addCombo(cmbFk(3), QStringLiteral("付款类别："), 1, 3,
             {QStringLiteral("应付"), QStringLiteral("预付"), QStringLiteral("结算付款")});
    addCombo(cmbFk(4), QStringLiteral("工地名称："), 2, 0);
    addLine(fk(0), QStringLiteral("编号："), 2, 3)->setReadOnly(true); // taken again at save
    const QStringList labels = {QStringLiteral("支取金额："), QStringLiteral("大写："),   QStringLiteral("银行："),
                                QStringLiteral("银行帐号："), QStringLiteral("票据号码："), QStringLiteral("备注："),
                                QStringLiteral("结算编号：")};
    for (int i = 1; i <= 7; ++i)
        addLine(fk(i), labels[i - 1], 3 + (i - 1) / 2, ((i - 1) % 2) * 3);
    addLabel(QStringLiteral("支取日期："), 7, 0);
    m_date = new BlankDateEdit(this);
    m_date->setObjectName(QStringLiteral("DTPFK"));
    m_fields->addWidget(m_date, 7, 1);
    m_grid = addGrid(QStringLiteral("MSFFK"), OldSupplierPayments::kStartFormat, 0,
                     {1000, 1200, 1600, 1200, 1800, 2000, 1800, 2000, 1600, 1500, 2000, 1800, 1800, 1800});

    connect(pick, &QPushButton::clicked, this, [this, &pickers] {
        if (pickers.supplier)
            setText(cmbFk(1), pickers.supplier(m_ctx, 3, this));
    });
}

void PaymentPage::setPaymentDate(const QDate& date)
{
    if (date.isValid())
        m_date->setDate(date);
    m_date->setBlank(!date.isValid());
}

QDate PaymentPage::paymentDate() const
{
    return m_date->isBlank() ? QDate() : m_date->date();
}

void PaymentPage::clear(bool keepSupplierKind)
{
    QStringList names;
    for (int i = 0; i <= 7; ++i)
        names << fk(i);
    for (int i = keepSupplierKind ? 1 : 0; i <= 4; ++i)
        names << cmbFk(i);
    clearFields(names);
    setPaymentDate({});
}

void PaymentPage::reset()
{
    clear(true);
    enableKeys({1, 4, 5, 6}, {2, 3, 7});
    fillGrid(m_grid, m_payments.list(), OldSupplierPayments::kStartFormat);
    // The picker holds today while its display stays blank.
    m_date->setDate(m_ctx.clock().today());
    m_date->setBlank(true);
    setEditState(EditState::Idle);
}

void PaymentPage::reload()
{
    clear(false);
    combo(cmbFk(3))->setEnabled(true);
    GridRows rows = m_payments.list();
    for (QStringList& r : rows)
        r = r.mid(0, 13); // the reloaded grid has no column for 结算标志
    fillGrid(m_grid, rows, OldSupplierPayments::kReloadFormat);
    enableKeys({1, 4, 5, 6}, {2, 3, 7});
}

PaymentForm PaymentPage::form() const
{
    PaymentForm f;
    f.number = text(fk(0));
    f.date = paymentDate();
    f.supplierKind = text(cmbFk(0));
    f.supplier = text(cmbFk(1));
    f.method = text(cmbFk(2));
    f.amount = text(fk(1));
    f.amountWords = text(fk(2));
    f.bank = text(fk(3));
    f.account = text(fk(4));
    f.voucher = text(fk(5));
    f.remark = text(fk(6));
    f.payKind = text(cmbFk(3));
    f.site = text(cmbFk(4));
    f.settlement = text(fk(7));
    return f;
}

CheckResult PaymentPage::check()
{
    PaymentForm f = form();
    const CheckResult problem = OldSupplierPayments::check(f);
    setText(fk(6), f.remark);
    return problem;
}

SaveResult PaymentPage::write()
{
    PaymentForm f = form();
    const SaveResult r = m_payments.save(editState(), f, m_ctx.clock().today(), m_pick);
    if (r.ok)
        setText(fk(0), f.number);
    return r;
}

} // namespace yq::suppliers
