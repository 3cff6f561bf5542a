#include "materials/machinery/machine_note.h"

#include "materials/payments/paid_documents.h"
#include "sheets/sheet_reader.h"
#include "util/date_text.h"
#include "util/numbers.h"

namespace yq::machinery {

namespace {

QString cell(const GridRow& row, int col)
{
    return col < row.size() ? row.at(col) : QString();
}

MachineCheck fail(const QString& message, const QString& focus = {}, bool plain = false)
{
    MachineCheck c;
    c.message = message;
    c.focus = focus;
    c.plain = plain;
    return c;
}

bool named(const GridRow& row)
{
    return !cell(row, ColName).trimmed().isEmpty();
}

} // namespace

MachineCheck ValidateMachineNoteHeader(const MachineHeader& h, const QList<GridRow>& rows)
{
    if (h.site.trimmed().isEmpty())
        return fail(QStringLiteral("工地名称不能为空！"), QStringLiteral("Cmb(1)"));
    if (h.lessor.trimmed().isEmpty())
        return fail(QStringLiteral("租赁商不能为空！"), QStringLiteral("Cmb(1)"));
    if (h.paidFlag.trimmed().isEmpty())
        return fail(QStringLiteral("付款标志不能为空！"), QStringLiteral("Cmb(2)"));
    if (h.paidFlag.trimmed() == kPaid) {
        const auto problem = payments::paymentProblem(true, h.payMode, h.bank, h.bankAccount);
        if (problem != payments::PaymentProblem::None)
            return fail(payments::paymentMessage(problem), problem == payments::PaymentProblem::NoMode
                                                                ? QStringLiteral("Cmb(4)")
                                                                : QStringLiteral("CmdFind"));
    }
    if (h.date.trimmed().isEmpty())
        return fail(QStringLiteral("日期不能为空！"), QStringLiteral("Txt(1)"));
    const QString date = storedDate(h.date.trimmed());
    if (date.isEmpty())
        return fail(kDateFormat, QStringLiteral("Txt(1)"));
    if (h.handler.trimmed().isEmpty())
        return fail(QStringLiteral("经办或制单人不能为空！"), QStringLiteral("Cmb(3)"));
    if (rows.isEmpty() || cell(rows.first(), ColName).isEmpty())
        return fail(kGapMessage);
    if (h.remark.size() > 100)
        return fail(QStringLiteral("备注字数超限制，字符不能大于100,中间的每个空格都算一个字符)"), QStringLiteral("Txt(3)"),
                    true);
    MachineCheck lines = ValidateMachineNoteLines(rows);
    if (!lines.ok)
        return lines;
    lines.date = date;
    return lines;
}

MachineCheck ValidateMachineNoteLines(const QList<GridRow>& rows)
{
    // The save writes the rows down to the first unnamed one: a named row
    // below it would be lost.
    bool gap = false;
    for (const GridRow& row : rows) {
        if (!named(row))
            gap = true;
        else if (gap)
            return fail(kGapMessage);
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const GridRow& row = rows.at(i);
        if (!named(row))
            continue;
        if (cell(row, ColAmount).trimmed().isEmpty())
            return fail(QStringLiteral("租赁金额不能为空,请检查！"));
        for (int col : {ColStart, ColEnd}) {
            const QString d = cell(row, col).trimmed();
            if (!d.isEmpty() && storedDate(d).isEmpty())
                return fail(kDateFormat);
        }
        const QString name = cell(row, ColName).trimmed();
        const QString spec = cell(row, ColSpec).trimmed();
        for (qsizetype j = i + 1; j < rows.size(); ++j)
            if (named(rows.at(j)) && cell(rows.at(j), ColName).trimmed() == name &&
                cell(rows.at(j), ColSpec).trimmed() == spec)
                return fail(QStringLiteral("材料‘") + name + spec + QStringLiteral("’重复,请检查!"));
    }
    MachineCheck ok;
    ok.ok = true;
    return ok;
}

QString proposeAmount(const GridRow& row)
{
    if (!named(row))
        return {};
    double product = 1;
    for (int col : {ColPrice, ColQty, ColBilled}) {
        bool ok = false;
        const double v = cell(row, col).trimmed().toDouble(&ok);
        if (!ok)
            return {};
        product *= v;
    }
    return plainNumber(round15(product));
}

QList<MachineLine> machineLinesOfGrid(const QList<GridRow>& rows)
{
    QList<MachineLine> lines;
    for (const GridRow& row : rows) {
        if (!named(row))
            break;
        MachineLine l;
        l.name = cell(row, ColName).trimmed();
        l.spec = cell(row, ColSpec);
        l.unit = cell(row, ColUnit);
        l.qty = leadingNumber(cell(row, ColQty));
        l.pricing = cell(row, ColPricing).trimmed();
        l.price = leadingNumber(cell(row, ColPrice));
        l.billed = leadingNumber(cell(row, ColBilled));
        l.startDate = storedDateText(cell(row, ColStart).trimmed());
        l.endDate = storedDateText(cell(row, ColEnd).trimmed());
        l.amount = leadingNumber(cell(row, ColAmount));
        lines << l;
    }
    return lines;
}

GridRow gridRowOf(const MachineLine& l)
{
    return {l.name,  l.spec,
            l.unit,  plainNumber(l.qty),
            l.pricing, plainNumber(l.price),
            plainNumber(l.billed), l.startDate,
            l.endDate, plainNumber(l.amount)};
}

QString machineFlowMemo(const QString& lessor, const QString& payMode)
{
    return QStringLiteral("从") + lessor.trimmed() + QStringLiteral("租赁(") + payMode.trimmed() + QStringLiteral(")");
}

QStringList builtInMachineNames()
{
    return {QStringLiteral("塔吊"),   QStringLiteral("搅拌机"), QStringLiteral("挖掘机"), QStringLiteral("压土机"),
            QStringLiteral("吊车"),   QStringLiteral("起重机"), QStringLiteral("翻斗车"), QStringLiteral("卷扬机"),
            QStringLiteral("井子架"), QStringLiteral("沙浆机"), QStringLiteral("粉墙机"), QStringLiteral("电焊机"),
            QStringLiteral("切割机"), QStringLiteral("打夯机")};
}

} // namespace yq::machinery
