#include "pickers/line_import/line_import.h"

#include "pickers/line_import/import_codes.h"
#include "seams/prompt.h"
#include "session/app_context.h"

namespace yq::pickers {

namespace {

const QString kCode = QStringLiteral("ImportMode");
const QString kSite = QStringLiteral("site");
const QString kSupplier = QStringLiteral("supplier");
const QString kContract = QStringLiteral("contract");
const QString kCounterparty = QStringLiteral("counterparty");
const QString kSink = QStringLiteral("sink");

} // namespace

WindowArgs LineImportRequest::toArgs(LineSink* sink) const
{
    WindowArgs args;
    args.values = {{kCode, code},
                   {kSite, site},
                   {kSupplier, supplier},
                   {kContract, contract},
                   {kCounterparty, counterparty},
                   {kSink, QVariant::fromValue(sink)}};
    return args;
}

LineImportRequest LineImportRequest::fromArgs(const WindowArgs& args)
{
    LineImportRequest r;
    r.code = args.values.value(kCode).toInt();
    r.site = args.values.value(kSite).toString();
    r.supplier = args.values.value(kSupplier).toString();
    r.contract = args.values.value(kContract).toString();
    r.counterparty = args.values.value(kCounterparty).toString();
    return r;
}

LineSink* LineImportRequest::sinkFrom(const WindowArgs& args)
{
    return args.values.value(kSink).value<LineSink*>();
}

QString lineImportRefusal(const LineImportRequest& request)
{
    const ImportCode* code = importCode(request.code);
    if (!code)
        return {};
    if (code->needsSite && request.site.trimmed().isEmpty())
        return QStringLiteral("请选择工地名称！");
    if (code->source == SourceKind::ContractItems && request.contract.trimmed().isEmpty())
        return QStringLiteral("请选择合同编号！");
    return {};
}

bool openLineImport(AppContext& ctx, const LineImportRequest& request, LineSink& sink, QWidget* parent)
{
    if (!importCode(request.code))
        return false;
    const QString refusal = lineImportRefusal(request);
    if (!refusal.isEmpty()) {
        ctx.prompt().message(refusal);
        return false;
    }
    return ctx.windows().openModal(kLineImportWindow, ctx, request.toArgs(&sink), parent) != -1;
}

} // namespace yq::pickers
