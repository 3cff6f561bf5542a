#pragma once

// libxlsxwriter, loaded on first use into a symbol scope of its own.
//
// libxlsxwriter writes its zip through minizip, and QuaZip (linked into the
// same program for reading workbooks and filling documents) exports minizip's
// function names with a different file layer. Linked the ordinary way, the
// writer's zipOpen lands in QuaZip and crashes. Loaded with RTLD_DEEPBIND,
// the writer binds to its own minizip first.

#include <xlsxwriter.h>

namespace yq::sheets_detail {

struct XlsxWriterApi {
    lxw_workbook* (*workbookNewOpt)(const char*, lxw_workbook_options*) = nullptr;
    lxw_worksheet* (*addWorksheet)(lxw_workbook*, const char*) = nullptr;
    lxw_error (*writeNumber)(lxw_worksheet*, lxw_row_t, lxw_col_t, double, lxw_format*) = nullptr;
    lxw_error (*writeString)(lxw_worksheet*, lxw_row_t, lxw_col_t, const char*, lxw_format*) = nullptr;
    lxw_error (*workbookClose)(lxw_workbook*) = nullptr;
};

// The loaded functions; nullptr when the library could not be loaded.
const XlsxWriterApi* xlsxWriterApi();

} // namespace yq::sheets_detail
