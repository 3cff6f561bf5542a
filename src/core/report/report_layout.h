#pragma once

#include "report/report_data.h"
#include "report/report_definition.h"
#include "report/report_document.h"

namespace yq {

// Lays the rows out on pages as the definition says: on A4 (turned when the
// definition is landscape) or on 241 mm continuous paper.
ReportDocument layoutReport(const ReportDefinition& def, const ReportData& data, const ReportFormulas& formulas,
                            bool continuous);

// A plain list of every column of the data, for a report whose definition
// is missing: the columns' names as headings, widths from their contents.
ReportDefinition plainListDefinition(const ReportData& data, const QString& title);

} // namespace yq
