#include "materials/direct/direct_draft.h"

#include "db/db.h"
#include "debts/staff_debts.h"
#include "materials/receipts/receipt_budget.h"
#include "materials/receipts/receipt_draft.h"
#include "sheets/sheet_reader.h"
#include "util/date_text.h"
#include "util/money.h"
#include "util/numbers.h"

#include <cmath>

namespace yq::direct {

namespace {

const QString kGap = QStringLiteral("单据明细必须顺序填写不能空行或隔行填写！");

QString cell(const QStringList& row, int col)
{
    return col < row.size() ? row[col] : QString();
}

bool rowFilled(const QStringList& row)
{
    for (int c = ColWarehouse; c < LineColCount; ++c)
        if (!cell(row, c).trimmed().isEmpty())
            return true;
    return false;
}

DirectCheck fail(const QString& message, DraftField focus = DraftField::None, bool info = false)
{
    DirectCheck c;
    c.ok = false;
    c.message = message;
    c.focus = focus;
    c.info = info;
    return c;
}

// The quantity of a material this document stored before (an edit's old lines).
double storedQty(Db& db, const QString& number, const DirectLine& l)
{
    if (number.trimmed().isEmpty())
        return 0;
    return db.firstValue(QStringLiteral("select sum(总量) from 大材直进直出表 where 编号 = ? and 类别 = ? and 品名 = ? "
                                        "and 规格 = ? and 单位 = ?"),
                         {number.trimmed(), l.category, l.name, l.spec, l.unit})
        .toDouble();
}

// A receipt grid holds the same cells in another order (its warehouse after
// the amount); the receipts' line edits serve here through it.
constexpr int kReceiptCol[LineColCount] = {0, 9, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12};

QStringList toReceiptOrder(const QStringList& row)
{
    QStringList r(LineColCount);
    for (int c = 0; c < LineColCount; ++c)
        r[kReceiptCol[c]] = cell(row, c);
    return r;
}

QStringList fromReceiptOrder(const QStringList& r)
{
    QStringList row(LineColCount);
    for (int c = 0; c < LineColCount; ++c)
        row[c] = cell(r, kReceiptCol[c]);
    return row;
}

} // namespace

QString editLineCell(QStringList& row, int col, const QString& typed, bool returnDoc)
{
    QStringList r = toReceiptOrder(row);
    QString message;
    if (col == ColQty)
        receipts::editQuantity(r, typed, returnDoc);
    else if (col == ColPrice)
        receipts::editPrice(r, typed);
    else if (col == ColAmount)
        message = receipts::editAmount(r, typed);
    else
        return {};
    row = fromReceiptOrder(r);
    return message;
}

void fillSpec(QStringList& row, const QString& unit, const QString& price)
{
    QStringList r = toReceiptOrder(row);
    receipts::setSpecFill(r, unit, price);
    row = fromReceiptOrder(r);
}

int DirectDraft::savedRowCount() const
{
    int n = 0;
    while (n < rows.size() && !cell(rows[n], ColWarehouse).isEmpty())
        ++n;
    return n;
}

QList<DirectLine> DirectDraft::savedLines() const
{
    QList<DirectLine> lines;
    const int n = savedRowCount();
    for (int i = 0; i < n; ++i) {
        const QStringList& r = rows[i];
        DirectLine l;
        l.warehouse = cell(r, ColWarehouse).trimmed();
        l.category = cell(r, ColCategory).trimmed();
        l.category2 = cell(r, ColCategory2).trimmed();
        l.name = cell(r, ColName).trimmed();
        l.spec = cell(r, ColSpec).trimmed();
        l.unit = cell(r, ColUnit).trimmed();
        l.qty = leadingNumber(cell(r, ColQty));
        l.price = leadingNumber(cell(r, ColPrice));
        l.amount = leadingNumber(cell(r, ColAmount));
        l.loads = leadingNumber(cell(r, ColLoads));
        l.plate = cell(r, ColPlate).trimmed();
        if (!cell(r, ColLoadWeight).trimmed().isEmpty())
            l.loadWeight = leadingNumber(cell(r, ColLoadWeight));
        lines << l;
    }
    return lines;
}

qint64 DirectDraft::totalCents() const
{
    qint64 total = 0;
    for (const DirectLine& l : savedLines())
        total += toCents(l.amount);
    return total;
}

DirectHeader DirectDraft::header() const
{
    DirectHeader h;
    h.number = number.trimmed();
    h.originalNo = originalNo.trimmed();
    h.site = site.trimmed();
    h.date = storedDate(date.trimmed());
    h.supplier = supplier.trimmed();
    h.planNo = planNo.trimmed();
    h.contractNo = contractNo.trimmed();
    h.paidFlag = paidFlag.trimmed();
    const bool paid = h.paidFlag == receipts::kPaid;
    h.payMode = paid ? payMode.trimmed() : QString();
    const bool bankPaid = paid && h.payMode != receipts::kCash;
    h.bank = bankPaid ? bank.trimmed() : QString();
    h.bankAccount = bankPaid ? bankAccount.trimmed() : QString();
    h.remark = remark;
    h.buyer = buyer.trimmed();
    h.department = department.trimmed();
    h.collector = collector.trimmed();
    h.maker = maker.trimmed();
    h.stage = stage.trimmed();
    h.returnNote = returnNote;
    h.offsetWanted = paid && offsetWanted;
    h.offset = paid ? fenRounded(leadingNumber(offset)) : 0;
    h.paidOnDelivery = paidOnDelivery;
    return h;
}

DirectCheck checkDirectDoc(Db& db, const DirectDraft& d, int controlFlow)
{
    const QString flag = d.paidFlag.trimmed();
    const QString mode = d.payMode.trimmed();
    if (d.site.trimmed().isEmpty())
        return fail(QStringLiteral("工地名称不能为空！"), DraftField::Site, true);
    if (d.supplier.trimmed().isEmpty())
        return fail(QStringLiteral("供应商名称不能为空！"), DraftField::Supplier, true);
    if (flag.isEmpty())
        return fail(QStringLiteral("付款标志不能为空！"), DraftField::PaidFlag, true);
    if (flag != receipts::kPaid && flag != receipts::kUnpaid)
        return fail(QStringLiteral("付款标志必须是：“已付”或者“未付”"));
    if (flag == receipts::kPaid) {
        if (mode.isEmpty())
            return fail(QStringLiteral("付款方式不能为空！"), DraftField::PayMode, true);
        if (mode != receipts::kCash && (d.bank.isEmpty() || d.bankAccount.isEmpty()))
            return fail(QStringLiteral("非现金支付，请选择或输入银行的银行信息！"));
    }
    if (d.buyer.trimmed().isEmpty())
        return fail(QStringLiteral("采购经办人不能为空！"), DraftField::Buyer, true);
    if (d.date.trimmed().isEmpty())
        return fail(QStringLiteral("日期不能为空！"), DraftField::Date, true);
    if (d.department.trimmed().isEmpty())
        return fail(QStringLiteral("填写项目不能为空！"), DraftField::Department, true);
    if (d.collector.trimmed().isEmpty())
        return fail(QStringLiteral("填写项目不能为空！"), DraftField::Collector, true);
    if (storedDate(d.date.trimmed()).isEmpty())
        return fail(QStringLiteral("日期格式输入不正确，正确格式\n应为( ####-##-##)。"), DraftField::Date, true);
    // The total of the lines to be saved, whatever the box shows; a write-off
    // is never negative and a return (negative total) writes nothing off.
    const qint64 total = d.totalCents();
    const qint64 offset = flag == receipts::kPaid ? toCents(leadingNumber(d.offset)) : 0;
    if (offset < 0 || (total >= 0 && total < offset) || (total < 0 && offset > 0))
        return fail(QStringLiteral("本次冲销金额大于采购金额，请检查！"), DraftField::Offset);
    if (d.remark.size() > 100)
        return fail(QStringLiteral("备注字数超限制，字符不能大于100,中间的每个空格都算一个字符)"), DraftField::Remark);
    if (d.rows.isEmpty() || cell(d.rows.first(), ColWarehouse).isEmpty())
        return fail(kGap, DraftField::None, true);

    DirectCheck result;
    const int saved = d.savedRowCount();
    // A filled row below the lines would be neither checked nor saved.
    for (int i = saved; i < d.rows.size(); ++i)
        if (rowFilled(d.rows[i]))
            return fail(kGap, DraftField::None, true);
    const QList<DirectLine> lines = d.savedLines();
    for (int i = 0; i < saved; ++i) {
        const QStringList& r = d.rows[i];
        const QString qty = cell(r, ColQty);
        // A warehouse of blanks beside filled cells names no warehouse.
        if (lines[i].warehouse.isEmpty())
            return fail(kGap, DraftField::None, true);
        if (qty.trimmed().isEmpty() || !receipts::isNumberText(qty) || qty.trimmed().toDouble() == 0 ||
            lines[i].category.isEmpty() || lines[i].name.isEmpty())
            return fail(QStringLiteral("第") + QString::number(i + 1) +
                        QStringLiteral("行存在(一级类别,品名,数量)为空的情况，请检查！"));
        if (controlFlow == 3 || controlFlow == 4) {
            const DirectLine& l = lines[i];
            // This document's stored lines leave the remainder; its earlier lines take from it.
            double earlier = -storedQty(db, d.number, l);
            for (int j = 0; j < i; ++j) {
                const DirectLine& o = lines[j];
                if (o.category == l.category && o.name == l.name && o.spec == l.spec && o.unit == l.unit)
                    earlier += o.qty;
            }
            const receipts::BudgetCheck b =
                receipts::CheckLineBudget(db, d.site, l.category, l.name, l.spec, l.unit, l.qty + earlier);
            if (b.over()) {
                const QString message =
                    receipts::budgetOverMessage(i + 1, l.name, l.spec, round15(b.remainder - earlier));
                if (controlFlow == 4)
                    return fail(message);
                result.budgetMessages << message;
            }
        }
    }
    if (flag == receipts::kPaid &&
        offset > purchaseOffsetLeftCents(db, kDirectTable, d.site, d.buyer, d.number)) {
        DirectCheck c = fail(QStringLiteral("本次冲销金额大于最大可冲销的金额，请检查！"));
        c.budgetMessages = result.budgetMessages;
        return c;
    }
    return result;
}

} // namespace yq::direct
