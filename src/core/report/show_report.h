#pragma once

#include "report/report_definition.h"

#include <QString>

namespace yq {

class AppContext;

inline const QString kNoPrinterMessage =
    QStringLiteral("您没有安装打印机，不能预览和打印单据或报表，您也可以安装一个虚拟打印机从而实现观看报表！");

// The printer check every print starts with (HasPrinter, PrinterCheck):
// without a printer it says so and answers false.
bool HasPrinter(AppContext& ctx);

// The report runner: reads every row of the table (as a rule the user's work
// table, already filled) over the program's own connection, lays it out by
// the definition the template name stands for (resources/report, ignoring
// case; "(zs)" prints on continuous paper) with the window's formula fields,
// and shows it in the preview. A template without a definition prints every
// column of the table as a plain list. Without a printer, or when the table
// cannot be read, nothing is shown; true when a report was shown.
bool ShowReport(AppContext& ctx, const QString& table, const QString& templateName,
                const ReportFormulas& formulas = {});

// The template a document prints with on the chosen paper: the plain one
// for 0, its continuous-paper variant for 1 ("rkdBig.rpt" →
// "针式打印机单据模板\rkdBig(zs).rpt").
QString paperTemplate(const QString& plainTemplate, int zsPrint);

} // namespace yq
