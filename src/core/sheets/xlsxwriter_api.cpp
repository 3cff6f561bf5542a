#include "sheets/xlsxwriter_api.h"

#include <dlfcn.h>

namespace yq::sheets_detail {

namespace {

template <typename F>
bool bind(void* lib, F& fn, const char* name)
{
    fn = reinterpret_cast<F>(dlsym(lib, name));
    return fn != nullptr;
}

XlsxWriterApi* load()
{
    void* lib = dlopen(YQ_XLSXWRITER_SONAME, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
    if (!lib)
        return nullptr;
    static XlsxWriterApi api;
    const bool ok = bind(lib, api.workbookNewOpt, "workbook_new_opt") && bind(lib, api.addWorksheet, "workbook_add_worksheet")
                    && bind(lib, api.writeNumber, "worksheet_write_number")
                    && bind(lib, api.writeString, "worksheet_write_string") && bind(lib, api.workbookClose, "workbook_close");
    return ok ? &api : nullptr;
}

} // namespace

const XlsxWriterApi* xlsxWriterApi()
{
    static const XlsxWriterApi* api = load();
    return api;
}

} // namespace yq::sheets_detail
