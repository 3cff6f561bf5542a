// .xls workbooks (Excel 97-2003, BIFF in a compound file) through freexl.

#include "util/numbers.h"
#include "sheets/sheet_formats.h"

#include <QFile>

#include <freexl.h>

#include <memory>

namespace yq::sheets_detail {

namespace {

struct Handle {
    const void* h = nullptr;
    ~Handle()
    {
        if (h)
            freexl_close(h);
    }
};

// An encrypted .xlsx is a compound file too: it holds the encrypted package
// instead of a workbook stream.
bool isEncryptedPackage(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    static const QByteArray kName = QByteArray("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32);
    return f.readAll().contains(kName);
}

QString cellText(const FreeXL_CellValue& v)
{
    switch (v.type) {
    case FREEXL_CELL_INT:
        return QString::number(v.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return plainNumber(v.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return v.value.text_value ? QString::fromUtf8(v.value.text_value) : QString();
    default:
        return {};
    }
}

} // namespace

SheetResult readXls(const QString& path, const QString& sheetName)
{
    Handle wb;
    const int rc = freexl_open(QFile::encodeName(path).constData(), &wb.h);
    if (rc == FREEXL_BIFF_WORKBOOK_NOT_FOUND)
        return failure(isEncryptedPackage(path) ? SheetError::Protected : SheetError::NotWorkbook, path);
    // freexl answers OK without a handle for some malformed files.
    if (rc != FREEXL_OK || !wb.h)
        return failure(SheetError::Damaged, path);

    unsigned int info = 0;
    if (freexl_get_info(wb.h, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
        return failure(SheetError::Protected, path);
    unsigned int sheets = 0;
    if (freexl_get_info(wb.h, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        return failure(SheetError::Damaged, path);
    QStringList names;
    for (unsigned int i = 0; i < sheets; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(wb.h, static_cast<unsigned short>(i), &name) != FREEXL_OK)
            return failure(SheetError::Damaged, path);
        names << QString::fromUtf8(name ? name : "");
    }
    const int index = findSheet(names, sheetName);
    if (index < 0)
        return failure(SheetError::SheetMissing, sheetName);
    if (freexl_select_active_worksheet(wb.h, static_cast<unsigned short>(index)) != FREEXL_OK)
        return failure(SheetError::Damaged, path);
    unsigned int rowCount = 0;
    unsigned short colCount = 0;
    if (freexl_worksheet_dimensions(wb.h, &rowCount, &colCount) != FREEXL_OK)
        return failure(SheetError::Damaged, path);

    QList<QStringList> rows;
    rows.reserve(rowCount);
    for (unsigned int r = 0; r < rowCount; ++r) {
        QStringList row;
        row.reserve(colCount);
        for (unsigned short c = 0; c < colCount; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(wb.h, r, c, &v) != FREEXL_OK)
                return failure(SheetError::Damaged, path);
            row << cellText(v);
        }
        rows << row;
    }
    SheetResult result;
    result.table = SheetTable(trimTrailingEmptyRows(std::move(rows)));
    return result;
}

} // namespace yq::sheets_detail
