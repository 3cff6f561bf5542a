#include "util/numbers.h"
#include "sheets/xlsx_writer.h"

#include "sheets/sheet_reader.h"
#include "sheets/xlsxwriter_api.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace yq {

namespace {

// A number only when reading it back gives the very same text: an optional
// minus, digits without a leading zero, an optional fraction.
bool isPlainNumber(const QString& s, double* value)
{
    const qsizetype n = s.size();
    qsizetype i = n > 0 && s[0] == u'-' ? 1 : 0;
    const qsizetype intStart = i;
    while (i < n && s[i] >= u'0' && s[i] <= u'9')
        ++i;
    const qsizetype intDigits = i - intStart;
    if (intDigits == 0 || intDigits > 15 || (intDigits > 1 && s[intStart] == u'0'))
        return false;
    if (i < n) {
        if (s[i] != u'.' || i + 1 == n)
            return false;
        for (++i; i < n; ++i)
            if (s[i] < u'0' || s[i] > u'9')
                return false;
    }
    bool ok = false;
    *value = s.toDouble(&ok);
    return ok && plainNumber(*value) == s;
}

} // namespace

bool writeXlsx(const QString& path, const QString& sheetName, int rows, int cols,
               const std::function<QString(int row, int col)>& text)
{
    const sheets_detail::XlsxWriterApi* lxw = sheets_detail::xlsxWriterApi();
    if (!lxw)
        return false;
    const QString partial = path + QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
    const QByteArray partialName = QFile::encodeName(partial);
    // Rows go out in order, so the workbook need not hold them all.
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* wb = lxw->workbookNewOpt(partialName.constData(), &options);
    if (!wb)
        return false;
    lxw_worksheet* ws = lxw->addWorksheet(wb, sheetName.toUtf8().constData());
    bool ok = ws != nullptr;
    for (int r = 0; ok && r < rows; ++r) {
        for (int c = 0; ok && c < cols; ++c) {
            const QString t = text(r, c);
            if (t.isEmpty())
                continue;
            double number = 0;
            const lxw_error e = isPlainNumber(t, &number)
                                    ? lxw->writeNumber(ws, lxw_row_t(r), lxw_col_t(c), number, nullptr)
                                    : lxw->writeString(ws, lxw_row_t(r), lxw_col_t(c), t.toUtf8().constData(), nullptr);
            ok = e == LXW_NO_ERROR;
        }
    }
    const bool closed = lxw->workbookClose(wb) == LXW_NO_ERROR;
    if (!ok || !closed || std::rename(partialName.constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(partial);
        return false;
    }
    return true;
}

} // namespace yq
