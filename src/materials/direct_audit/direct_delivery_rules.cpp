#include "materials/direct_audit/direct_delivery_rules.h"

#include "budget/site_budget.h"
#include "db/db.h"
#include "db/dialect.h"
#include "documents/audit_kinds.h"
#include "documents/audit_rules.h"
#include "util/date_text.h"
#include "util/money.h"
#include "util/numbers.h"
#include "util/stored_text.h"

#include <QSqlQuery>

#include <optional>

namespace yq::direct {

namespace {

// What the funds-flow row and the budget question need of a stored delivery.
struct StoredDelivery {
    bool found = false;
    QString site, buyer, supplier, payMode, paidFlag, date, bankAccount;
    double offset = 0;
    bool paidOnSpot = false;
    qint64 totalCents = 0;
};

std::optional<StoredDelivery> readDelivery(Db& db, const QString& number)
{
    StoredDelivery d;
    const bool ok = db.forEach(
        QStringLiteral("select 工地名称, 采购人, 姓名, 付款方式, 付款标志, 日期, 银行帐号, 冲销金额, 现付标志, ") +
            dialect::centsOf(QStringLiteral("金额")) + QStringLiteral(" from 大材直进直出表 where 编号 = ?"),
        {number.trimmed()}, [&](const QSqlQuery& q) {
            if (!d.found) {
                d.found = true;
                d.site = textOf(q.value(0));
                d.buyer = textOf(q.value(1));
                d.supplier = textOf(q.value(2));
                d.payMode = textOf(q.value(3));
                d.paidFlag = textOf(q.value(4));
                d.date = textOf(q.value(5));
                d.bankAccount = textOf(q.value(6));
                d.offset = q.value(7).toDouble();
                d.paidOnSpot = q.value(8).toInt() == 1;
            }
            d.totalCents += q.value(9).toLongLong();
        });
    if (!ok)
        return std::nullopt;
    return d;
}

bool deleteFlowRows(Db& db, const QString& number)
{
    return db.exec(QStringLiteral("delete from 资金流水表 where 单据编号 = ?"), {number.trimmed()}) >= 0;
}

} // namespace

QString directFlowMemo(const QString& site, const QString& buyer, const QString& supplier, const QString& payMode,
                       qint64 totalCents, double offset)
{
    return site + QStringLiteral("：") + buyer + QStringLiteral("从") + supplier.trimmed() +
           QStringLiteral("采购材料(") + payMode.trimmed() + plainNumber(centsToYuan(totalCents)) +
           QStringLiteral("元 其中冲销") + plainNumber(offset) + QStringLiteral("元)");
}

bool bookDirectDeliveryFlow(Db& db, const QString& number)
{
    // One row per delivery, even when an earlier one was left behind.
    if (!deleteFlowRows(db, number))
        return false;
    const auto d = readDelivery(db, number);
    if (!d || !d->found)
        return false;
    if (d->paidFlag.trimmed() != QStringLiteral("已付"))
        return true;
    const qint64 net = d->totalCents - toCents(d->offset);
    return db.exec(QStringLiteral("insert into 资金流水表 (日期, 摘要, 贷方金额, 借方金额, 交易方式, 单据编号, 银行帐号, "
                                  "工地名称) values (?, ?, ?, 0, ?, ?, ?, ?)"),
                   {storedDateText(d->date.trimmed()),
                    directFlowMemo(d->site, d->buyer, d->supplier, d->payMode, d->totalCents, d->offset),
                    centsToYuan(net), d->payMode.trimmed(), number.trimmed(), d->bankAccount.trimmed(),
                    d->site.trimmed()}) == 1;
}

void registerDirectDeliveryRules()
{
    AuditRules rules;
    // A delivery paid on the spot adds its full total to the site's material
    // spending: asked before either decision, at every level.
    rules.beforeDecide = [](Db& db, const Session&, Prompt& prompt, const DocRef& ref, const AuditDecision&) {
        const auto d = readDelivery(db, ref.key);
        if (!d || !d->found || !d->paidOnSpot)
            return true;
        return ConfirmSiteBudget(db, prompt, CostHead::Material, centsToYuan(d->totalCents), d->site,
                                 BudgetMode::Audit);
    };
    rules.onEffective = [](Db& db, const DocRef& ref) { return bookDirectDeliveryFlow(db, ref.key); };
    rules.onWithdrawn = [](Db& db, const DocRef& ref, bool) { return deleteFlowRows(db, ref.key); };
    registerAuditRules(kDirectKindIndex, rules);
}

} // namespace yq::direct
