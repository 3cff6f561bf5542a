#include "people/summary_sheets.h"

#include "people/people_texts.h"
#include "report/show_report.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_grid.h"

namespace yq::people {

void showSheetLines(ListGrid* grid, const QList<QStringList>& lines)
{
    QList<QStringList> rows;
    rows.reserve(lines.size());
    for (const QStringList& line : lines)
        rows << line.mid(1);
    grid->appendRows(rows);
}

void printSheetLines(AppContext& ctx, const QList<QStringList>& lines, SheetFill fill, const QString& templateName,
                     const QString& title)
{
    if (!HasPrinter(ctx))
        return;
    if (lines.isEmpty()) {
        ctx.prompt().message(kNothingToPrint);
        return;
    }
    if (fill(ctx.db(), ctx.session(), lines) < 0) {
        ctx.prompt().message(kDbFailed);
        return;
    }
    ShowReport(ctx, ctx.session().printTable(), templateName, {{QStringLiteral("TitleName"), title}});
}

} // namespace yq::people
