#include "suppliers/master/old_payments.h"

#include "db/db.h"
#include "db/transaction.h"
#include "numbering/doc_numbers.h"
#include "print/work_table.h"
#include "session/session.h"
#include "util/numbers.h"

namespace yq::suppliers {

namespace {

const QString kLedger = QStringLiteral("供应商帐目明细");
const DocNumberKind kNumbers{kLedger, OldSupplierPayments::kPrefix, QStringLiteral("工资编号")};
const QString kNoNumberLeft = QStringLiteral("今天的付款单编号已经用完，付款没有保存！");

const QStringList kListColumns = {
    QStringLiteral("工资编号"), QStringLiteral("日期"),     QStringLiteral("姓名"),     QStringLiteral("类别"),
    QStringLiteral("支取金额"), QStringLiteral("大写"),     QStringLiteral("银行"),     QStringLiteral("银行帐号"),
    QStringLiteral("票据号码"), QStringLiteral("备注"),     QStringLiteral("付款类别"), QStringLiteral("工地名称"),
    QStringLiteral("结算编号"), QStringLiteral("结算标志")};

// Money compares in cents: 0.1 + 0.2 pays a settlement of 0.3.
bool atLeast(double a, double b)
{
    return roundDecimals(a, 2) >= roundDecimals(b, 2);
}

double numberOrZero(const QVariant& v)
{
    return isNothing(v) ? 0 : v.toDouble();
}

QString dateText(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

} // namespace

CheckResult OldSupplierPayments::check(PaymentForm& form)
{
    if (form.supplier.trimmed().isEmpty())
        return InputProblem{QStringLiteral("请把信息填写完整！"), QStringLiteral("CmbFK(1)")};
    if (form.method.trimmed().isEmpty())
        return InputProblem{QStringLiteral("请把信息填写完整！"), QStringLiteral("CmbFK(2)")};
    if (form.amount.isEmpty())
        return InputProblem{QStringLiteral("支取金额不能为空！"), QStringLiteral("TxtFK(1)")};
    if (!form.date.isValid())
        return InputProblem{QStringLiteral("支取日期不能为空！"), QStringLiteral("DTPFK")};
    if (form.remark.isEmpty())
        form.remark = QStringLiteral("无");
    if (form.remark.size() > 150)
        return InputProblem{QStringLiteral("备注字数超限制，字符不能大于150,中间的每个空格都算一个字符)"),
                            QStringLiteral("TxtFK(6)")};
    return std::nullopt;
}

QString OldSupplierPayments::peekNumber(const QDate& today)
{
    return peekDocNo(m_db, today, kNumbers);
}

QString OldSupplierPayments::summary(const PaymentForm& form)
{
    const QString kind = form.payKind.trimmed() == kSettlementPayment
                             ? QStringLiteral("结算付款(") + form.settlement.trimmed() + QLatin1Char(')')
                             : QStringLiteral("付款");
    return QStringLiteral("供应商") + form.supplier.trimmed() + kind + QLatin1Char('(') + form.method.trimmed() +
           QLatin1Char(')');
}

bool OldSupplierPayments::copyToPrintTable(const PaymentForm& f, double amount)
{
    return m_db.exec(QStringLiteral("insert into %1 (工资编号, 日期, 供应商类别, 姓名, 类别, 支取金额, 大写, 银行, 银行帐号, "
                                    "票据号码, 备注, 付款类别, 工地名称, 结算编号) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                         .arg(m_session.printTable()),
                     {f.number.trimmed(), dateText(f.date), f.supplierKind.trimmed(), f.supplier.trimmed(),
                      f.method.trimmed(), amount, f.amountWords.trimmed(), f.bank.trimmed(), f.account.trimmed(),
                      f.voucher.trimmed(), f.remark.trimmed(), f.payKind.trimmed(), f.site.trimmed(),
                      f.settlement.trimmed()}) == 1;
}

bool OldSupplierPayments::markSettlementShort(const QString& settlement, bool resetPaymentState)
{
    const double settled =
        numberOrZero(m_db.firstValue(QStringLiteral("select 结算金额 from 供应商结算表 where 编号 = ?"), {settlement}));
    const double paid = numberOrZero(
        m_db.firstValue(QStringLiteral("select sum(支取金额) from 供应商帐目明细 where 结算编号 = ?"), {settlement}));
    if (atLeast(paid, settled))
        return true;
    if (m_db.exec(QStringLiteral("update 供应商结算表 set 付款标志 = '未付' where 编号 = ?"), {settlement}) < 0)
        return false;
    return !resetPaymentState ||
           m_db.exec(QStringLiteral("update 供应商帐目明细 set 付款状态 = 0 where 结算编号 = ?"), {settlement}) >= 0;
}

QVariantList OldSupplierPayments::flowValues(const PaymentForm& f, double amount)
{
    return {dateText(f.date), summary(f), amount, f.method.trimmed(), f.account.trimmed(), f.site.trimmed()};
}

bool OldSupplierPayments::insertPayment(const PaymentForm& f, double amount, SettlementPick pick)
{
    const bool settling = f.payKind.trimmed() == kSettlementPayment;
    const QString settlement = f.settlement.trimmed();
    const QVariantList values = {f.number, dateText(f.date), f.supplierKind.trimmed(), f.supplier.trimmed(),
                                 f.method.trimmed(), amount, f.amountWords.trimmed(), f.bank.trimmed(),
                                 f.account.trimmed(), f.voucher.trimmed(), f.remark.trimmed(), f.payKind.trimmed(),
                                 f.site.trimmed()};
    const QString columns = QStringLiteral("insert into 供应商帐目明细 (工资编号, 日期, 供应商类别, 姓名, 类别, 支取金额, 大写, 银行, "
                                           "银行帐号, 票据号码, 备注, 付款类别, 工地名称");
    // A settlement payment carries its settlement and never counts as an open payment.
    const int inserted =
        settling ? m_db.exec(columns + QStringLiteral(", 结算编号, 结算标志) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,1)"),
                             values + QVariantList{settlement})
                 : m_db.exec(columns + QStringLiteral(") values (?,?,?,?,?,?,?,?,?,?,?,?,?)"), values);
    if (inserted != 1)
        return false;
    if (settling && atLeast(amount + pick.paid, pick.amount)) {
        if (m_db.exec(QStringLiteral("update 供应商结算表 set 付款标志 = '已付' where 编号 = ?"), {settlement}) < 0 ||
            m_db.exec(QStringLiteral("update 供应商帐目明细 set 付款状态 = 1 where 结算编号 = ?"), {settlement}) < 0)
            return false;
    }
    return copyToPrintTable(f, amount) &&
           m_db.exec(QStringLiteral("insert into 资金流水表 (日期, 摘要, 贷方金额, 交易方式, 银行帐号, 工地名称, 单据编号, 借方金额) "
                                    "values (?,?,?,?,?,?,?,0)"),
                     flowValues(f, amount) + QVariantList{f.number}) == 1;
}

bool OldSupplierPayments::updatePayment(const PaymentForm& f, double amount)
{
    const bool settling = f.payKind.trimmed() == kSettlementPayment;
    if (m_db.exec(QStringLiteral("update 供应商帐目明细 set 日期 = ?, 供应商类别 = ?, 姓名 = ?, 类别 = ?, 支取金额 = ?, 大写 = ?, "
                                 "银行 = ?, 银行帐号 = ?, 票据号码 = ?, 备注 = ?, 工地名称 = ? where 工资编号 = ?"),
                  {dateText(f.date), f.supplierKind.trimmed(), f.supplier.trimmed(), f.method.trimmed(), amount,
                   f.amountWords.trimmed(), f.bank.trimmed(), f.account.trimmed(), f.voucher.trimmed(),
                   f.remark.trimmed(), f.site.trimmed(), f.number}) != 1)
        return false;
    // A lowered amount may leave the settlement short; a raised one does not mark it paid here.
    if (settling && !markSettlementShort(f.settlement.trimmed(), true))
        return false;
    // A funds-flow row removed elsewhere is not made again.
    return copyToPrintTable(f, amount) &&
           m_db.exec(QStringLiteral("update 资金流水表 set 日期 = ?, 摘要 = ?, 贷方金额 = ?, 交易方式 = ?, 银行帐号 = ?, 工地名称 = ? "
                                    "where 单据编号 = ?"),
                     flowValues(f, amount) + QVariantList{f.number}) >= 0;
}

bool OldSupplierPayments::removePayment(const PaymentForm& f)
{
    const bool settling = f.payKind.trimmed() == kSettlementPayment;
    return m_db.exec(QStringLiteral("delete from 供应商帐目明细 where 工资编号 = ?"), {f.number}) == 1 &&
           (!settling || markSettlementShort(f.settlement.trimmed(), false)) &&
           m_db.exec(QStringLiteral("delete from 资金流水表 where 单据编号 = ?"), {f.number}) >= 0;
}

SaveResult OldSupplierPayments::save(EditState state, PaymentForm& form, const QDate& today, SettlementPick pick)
{
    if (state != EditState::Adding && state != EditState::Modifying && state != EditState::Deleting)
        return SaveResult::failed();
    m_db.keepAlive();
    // The voucher is printed from the work table; it is made afresh outside the transaction.
    MakeTempTable(m_db, m_session, kLedger);
    const double amount = numberOf(form.amount);
    Transaction tx(m_db);
    if (!tx.ok())
        return SaveResult::failed();

    PaymentForm saved = form;
    if (state == EditState::Adding) {
        // Another copy may have saved a payment since the add key showed its number.
        saved.number = takeDocNo(m_db, today, kNumbers);
        if (saved.number.isEmpty())
            return SaveResult::failed(kNoNumberLeft);
        if (!insertPayment(saved, amount, pick) || !tx.commit())
            return SaveResult::failed();
        form.number = saved.number;
        return SaveResult::done();
    }

    saved.number = form.number.trimmed();
    // The kind and settlement as stored decide what the change does to the settlement.
    const Rows stored =
        m_db.rows(QStringLiteral("select 付款类别, 结算编号 from 供应商帐目明细 where 工资编号 = ?"), {saved.number});
    if (!stored.ok || stored.empty())
        return SaveResult::failed();
    saved.payKind = stored[0].value(0).toString();
    saved.settlement = stored[0].value(1).toString();
    const bool written = state == EditState::Modifying ? updatePayment(saved, amount) : removePayment(saved);
    return written && tx.commit() ? SaveResult::done() : SaveResult::failed();
}

GridRows OldSupplierPayments::list()
{
    const SqlClause sites = m_session.sites.in(QStringLiteral("工地名称"));
    return readGridRows(m_db,
                        QStringLiteral("select * from 供应商帐目明细 where (合同编号 is null or 合同编号 = '') and") +
                            sites.sql + QStringLiteral(" order by 工地名称, 工资编号"),
                        sites.args, kListColumns);
}

} // namespace yq::suppliers
