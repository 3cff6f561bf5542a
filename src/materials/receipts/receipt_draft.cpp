#include "materials/receipts/receipt_draft.h"

#include "materials/receipts/receipt_budget.h"
#include "materials/receipts/receipt_store.h"
#include "sheets/sheet_reader.h"
#include "util/date_text.h"
#include "util/money.h"
#include "util/numbers.h"

#include <cmath>

namespace yq::receipts {

namespace {

const QString kGap = QStringLiteral("入库明细必须顺序填写不能空行或隔行填写！");

QString cell(const QStringList& row, int col)
{
    return col < row.size() ? row[col] : QString();
}

void setCell(QStringList& row, int col, const QString& text)
{
    while (row.size() < LineColCount)
        row << QString();
    row[col] = text;
}

bool rowFilled(const QStringList& row)
{
    for (int c = ColCategory; c < LineColCount; ++c)
        if (!cell(row, c).trimmed().isEmpty())
            return true;
    return false;
}

DraftValidation fail(const QString& message, DraftField focus = DraftField::None, bool info = false)
{
    DraftValidation v;
    v.ok = false;
    v.failure = {message, focus, info};
    return v;
}

} // namespace

bool isNumberText(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

int ReceiptDraft::savedRowCount() const
{
    int n = 0;
    while (n < rows.size() && !cell(rows[n], ColCategory).trimmed().isEmpty())
        ++n;
    return n;
}

QList<ReceiptLine> ReceiptDraft::savedLines() const
{
    QList<ReceiptLine> lines;
    const int n = savedRowCount();
    for (int i = 0; i < n; ++i) {
        const QStringList& r = rows[i];
        ReceiptLine l;
        l.category = cell(r, ColCategory).trimmed();
        l.category2 = cell(r, ColCategory2).trimmed();
        l.name = cell(r, ColName).trimmed();
        l.spec = cell(r, ColSpec).trimmed();
        l.unit = cell(r, ColUnit).trimmed();
        l.qty = leadingNumber(cell(r, ColQty));
        // A return line always lowers the stock, whatever sign was typed.
        if (returnNote)
            l.qty = -std::abs(l.qty);
        l.price = leadingNumber(cell(r, ColPrice));
        l.amount = leadingNumber(cell(r, ColAmount));
        l.warehouse = cell(r, ColWarehouse).trimmed();
        l.loads = leadingNumber(cell(r, ColLoads));
        l.plate = cell(r, ColPlate).trimmed();
        if (!cell(r, ColLoadWeight).trimmed().isEmpty())
            l.loadWeight = leadingNumber(cell(r, ColLoadWeight));
        lines << l;
    }
    return lines;
}

qint64 ReceiptDraft::totalCents() const
{
    qint64 total = 0;
    for (const ReceiptLine& l : savedLines())
        total += toCents(l.amount);
    return total;
}

ReceiptHeader ReceiptDraft::header() const
{
    ReceiptHeader h;
    h.number = number.trimmed();
    h.originalNo = originalNo.trimmed();
    h.site = site.trimmed();
    h.date = storedDate(date.trimmed());
    h.supplier = supplier.trimmed();
    h.planNo = planNo.trimmed();
    h.contractNo = contractNo.trimmed();
    h.paidFlag = paidFlag.trimmed();
    h.payMode = payMode.trimmed();
    h.bank = bank.trimmed();
    h.bankAccount = bankAccount.trimmed();
    h.remark = remark;
    h.buyer = buyer.trimmed();
    h.maker = maker.trimmed();
    h.stage = stage.trimmed();
    h.returnNote = returnNote;
    h.offsetWanted = offsetWanted;
    h.offset = fenRounded(leadingNumber(offset));
    h.paidOnDelivery = paidOnDelivery;
    return h;
}

qint64 largestOffset(Db& db, const ReceiptDraft& draft)
{
    return largestOffsetCents(db, draft.site, draft.buyer, draft.number);
}

DraftValidation ValidateInboundSlip(Db& db, const ReceiptDraft& d, bool newNote, int controlFlow)
{
    const QString flag = d.paidFlag.trimmed();
    const QString mode = d.payMode.trimmed();
    if (d.site.trimmed().isEmpty())
        return fail(QStringLiteral("工地名称不能为空！"), DraftField::Site, true);
    if (d.supplier.trimmed().isEmpty())
        return fail(QStringLiteral("供应商名称不能为空！"), DraftField::Supplier, true);
    if (flag.isEmpty())
        return fail(QStringLiteral("付款标志不能为空！"), DraftField::PaidFlag, true);
    if (flag != kPaid && flag != kUnpaid)
        return fail(QStringLiteral("付款标志必须是：“已付”或者“未付”"));
    if (flag == kPaid && mode.isEmpty())
        return fail(QStringLiteral("付款方式不能为空！"), DraftField::PayMode, true);
    if (!mode.isEmpty() && mode != kCash && (d.bank.isEmpty() || d.bankAccount.isEmpty()))
        return fail(QStringLiteral("非现金支付，请选择或输入账户信息！"));
    if (d.buyer.trimmed().isEmpty())
        return fail(QStringLiteral("采购经办人不能为空！"), DraftField::Buyer, true);
    if (d.date.trimmed().isEmpty())
        return fail(QStringLiteral("入库日期不能为空！"), DraftField::Date, true);
    // The total of the lines to be saved, whatever the box shows.
    const qint64 total = d.totalCents();
    const qint64 offset = toCents(d.offset);
    if (total >= 0 && total < offset)
        return fail(QStringLiteral("本次冲销金额大于采购金额，请检查！"), DraftField::Offset);
    if (storedDate(d.date.trimmed()).isEmpty())
        return fail(QStringLiteral("日期格式输入不正确，正确格式\n应为( ####-##-##)。"), DraftField::Date, true);
    if (d.rows.isEmpty() || cell(d.rows.first(), ColCategory).trimmed().isEmpty())
        return fail(kGap, DraftField::None, true);
    if (d.remark.size() > 100)
        return fail(QStringLiteral("备注字数超限制，字符不能大于100,中间的每个空格都算一个字符)"), DraftField::Remark);

    DraftValidation result;
    const int saved = d.savedRowCount();
    // A filled row below the lines would be neither checked nor saved.
    for (int i = saved; i < d.rows.size(); ++i)
        if (rowFilled(d.rows[i]))
            return fail(kGap, DraftField::None, true);
    for (int i = 0; i < saved; ++i) {
        const QStringList& r = d.rows[i];
        const QString qty = cell(r, ColQty);
        if (cell(r, ColName).isEmpty() || cell(r, ColWarehouse).isEmpty() || qty.isEmpty() || !isNumberText(qty) ||
            qty.trimmed().toDouble() == 0)
            return fail(QStringLiteral("第") + QString::number(i + 1) +
                        QStringLiteral("行存在(品名,数量,库房)为空的情况，请检查！"));
        if ((controlFlow == 3 || controlFlow == 4) && newNote) {
            double q = leadingNumber(qty);
            if (d.returnNote)
                q = -std::abs(q);
            const BudgetCheck b = CheckLineBudget(db, d.site, cell(r, ColCategory), cell(r, ColName),
                                                  cell(r, ColSpec), cell(r, ColUnit), q);
            if (b.over()) {
                const QString message = budgetOverMessage(i + 1, cell(r, ColName), cell(r, ColSpec), b.remainder);
                if (controlFlow == 4)
                    return fail(message);
                result.budgetMessages << message;
            }
        }
    }
    if (flag == kPaid && offset > largestOffset(db, d)) {
        DraftValidation v = fail(QStringLiteral("本次冲销金额大于最大可冲销的金额，请检查！"));
        v.budgetMessages = result.budgetMessages;
        return v;
    }
    return result;
}

void editQuantity(QStringList& row, const QString& typed, bool returnNote)
{
    QString qty = typed.trimmed();
    if (returnNote && !qty.isEmpty())
        qty = plainNumber(-std::abs(leadingNumber(qty)));
    setCell(row, ColQty, qty);
    if (!cell(row, ColPrice).trimmed().isEmpty())
        setCell(row, ColAmount, plainNumber(round15(leadingNumber(cell(row, ColPrice)) * leadingNumber(qty))));
}

void editPrice(QStringList& row, const QString& typed)
{
    setCell(row, ColPrice, typed.trimmed());
    const double qty = leadingNumber(cell(row, ColQty));
    const double price = leadingNumber(typed);
    if (qty != 0 && price != 0)
        setCell(row, ColAmount, plainNumber(round15(price * qty)));
}

QString editAmount(QStringList& row, const QString& typed)
{
    setCell(row, ColAmount, typed.trimmed());
    const QString qty = cell(row, ColQty).trimmed();
    if (qty.isEmpty())
        return QStringLiteral("请先输入数量！");
    if (leadingNumber(qty) == 0)
        return QStringLiteral("数量不能为0！");
    if (isNumberText(qty) && isNumberText(typed))
        setCell(row, ColPrice, QString::number(typed.trimmed().toDouble() / qty.toDouble(), 'f', 4));
    return {};
}

void setSpecFill(QStringList& row, const QString& unit, const QString& price)
{
    setCell(row, ColUnit, unit);
    setCell(row, ColPrice, price);
    if (!cell(row, ColQty).trimmed().isEmpty())
        setCell(row, ColAmount, plainNumber(round15(leadingNumber(price) * leadingNumber(cell(row, ColQty)))));
}

} // namespace yq::receipts
