#include "report/show_report.h"

#include "db/db.h"
#include "report/report_data.h"
#include "report/report_layout.h"
#include "report/report_runner.h"
#include "seams/prompt.h"
#include "session/app_context.h"

#include <QFile>

namespace yq {

bool HasPrinter(AppContext& ctx)
{
    if (ctx.reportRunner() && ctx.reportRunner()->hasPrinter())
        return true;
    ctx.prompt().message(kNoPrinterMessage);
    return false;
}

bool ShowReport(AppContext& ctx, const QString& table, const QString& templateName, const ReportFormulas& formulas)
{
    if (!HasPrinter(ctx))
        return false;
    ctx.db().keepAlive();
    const std::optional<ReportData> data = readReportTable(ctx.db(), table);
    if (!data)
        return false;
    const ReportTemplate tpl = locateReportTemplate(ctx.paths().resourceFile(QStringLiteral("report")), templateName);
    std::optional<ReportDefinition> def;
    QFile file(tpl.definitionPath);
    if (!tpl.definitionPath.isEmpty() && file.open(QIODevice::ReadOnly))
        def = parseReportDefinition(file.readAll());
    if (!def)
        def = plainListDefinition(*data, tpl.name);
    ctx.reportRunner()->show(layoutReport(*def, *data, formulas, tpl.continuous));
    return true;
}

QString paperTemplate(const QString& plainTemplate, int zsPrint)
{
    if (zsPrint != 1)
        return plainTemplate;
    QString base = plainTemplate;
    if (base.endsWith(QLatin1String(".rpt"), Qt::CaseInsensitive))
        base.chop(4);
    return QStringLiteral("针式打印机单据模板\\") + base + QStringLiteral("(zs).rpt");
}

} // namespace yq
