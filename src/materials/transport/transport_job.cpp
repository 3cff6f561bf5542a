#include "materials/transport/transport_job.h"

#include "materials/payments/paid_documents.h"
#include "sheets/sheet_reader.h"
#include "util/date_text.h"
#include "util/numbers.h"

#include <QList>
#include <QPair>

namespace yq::transport {

namespace {

TransportCheck fail(const QString& message, const QString& focus)
{
    TransportCheck c;
    c.message = message;
    c.focus = focus;
    return c;
}

// A figure as the number boxes let it be typed: digits and at most one point.
bool isFigure(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return true;
    bool ok = false;
    t.toDouble(&ok);
    return ok && !t.contains(QLatin1Char('e'), Qt::CaseInsensitive) && !t.startsWith(QLatin1Char('-')) &&
           !t.startsWith(QLatin1Char('+'));
}

} // namespace

TransportCheck CheckYlInput(const TransportJob& j)
{
    const QList<QPair<const QString*, const char*>> required = {
        {&j.number, "Txt(0)"},  {&j.date, "Txt(1)"},    {&j.origin, "Txt(2)"}, {&j.destination, "Txt(3)"},
        {&j.qty, "Txt(4)"},     {&j.carrier, "Cmb(0)"}, {&j.vehicle, "Cmb(1)"}, {&j.site, "Cmb(2)"},
        {&j.price, "Cmb(3)"},   {&j.paidFlag, "Cmb(4)"}};
    for (const auto& [text, focus] : required)
        if (text->trimmed().isEmpty())
            return fail(kIncomplete, QString::fromLatin1(focus));
    const QString date = storedDate(j.date.trimmed());
    if (date.isEmpty())
        return fail(QStringLiteral("日期格式输入不正确，正确格式\r\n应为( ####-##-##)。"), QStringLiteral("Txt(1)"));
    for (const auto& [text, focus] : QList<QPair<const QString*, const char*>>{
             {&j.qty, "Txt(4)"}, {&j.price, "Cmb(3)"}, {&j.amount, "Txt(6)"}})
        if (!isFigure(*text))
            return fail(kNotNumber, QString::fromLatin1(focus));
    if (j.paid()) {
        const auto problem = payments::paymentProblem(true, j.payMode, j.bank, j.bankAccount);
        if (problem != payments::PaymentProblem::None)
            return fail(payments::paymentMessage(problem), problem == payments::PaymentProblem::NoMode
                                                                ? QStringLiteral("CmbFkFs")
                                                                : QStringLiteral("CmdFind"));
    }
    TransportCheck ok;
    ok.ok = true;
    ok.date = date;
    return ok;
}

QString proposeTransportAmount(const QString& qty, const QString& price)
{
    if (qty.trimmed().isEmpty() || price.trimmed().isEmpty())
        return {};
    return plainNumber(round15(leadingNumber(qty) * leadingNumber(price)));
}

QString transportFlowMemo(const QString& carrier)
{
    return QStringLiteral("运输商：") + carrier.trimmed() + QStringLiteral("运输付款");
}

} // namespace yq::transport
