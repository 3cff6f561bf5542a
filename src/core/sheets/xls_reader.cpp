// .xls workbooks (Excel 97-2003, BIFF in a compound file) through freexl.

#include "util/numbers.h"
#include "sheets/sheet_formats.h"

#include <QDataStream>
#include <QFile>

#include <freexl.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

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

// The limits of the .xls format; a damaged file may claim far more.
constexpr unsigned int kMaxRows = 65536;
constexpr unsigned short kMaxColumns = 256;

SheetResult readInThisProcess(const QString& path, const QString& sheetName)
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
    if (freexl_worksheet_dimensions(wb.h, &rowCount, &colCount) != FREEXL_OK || rowCount > kMaxRows ||
        colCount > kMaxColumns)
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
        while (!row.isEmpty() && row.last().isEmpty())
            row.removeLast();
        rows << row;
    }
    SheetResult result;
    result.table = SheetTable(trimTrailingEmptyRows(std::move(rows)));
    return result;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

// The .xls library can crash on a damaged file. It runs in a child process,
// so such a file costs the child, not the program (and its unsaved work):
// the parent reports the file as damaged.
SheetResult readXls(const QString& path, const QString& sheetName)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return readInThisProcess(path, sheetName);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return readInThisProcess(path, sheetName);
    }
    if (child == 0) {
        ::close(fds[0]);
        // A crash here ends this child quietly: no crash handler of the
        // program's runs for it.
        for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
            ::signal(sig, SIG_DFL);
        const SheetResult r = readInThisProcess(path, sheetName);
        QByteArray out;
        QDataStream stream(&out, QIODevice::WriteOnly);
        stream << int(r.error) << r.message << r.table.rows();
        ::_exit(writeAll(fds[1], out) ? 0 : 1);
    }
    ::close(fds[1]);
    QByteArray in;
    char chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        in.append(chunk, n);
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return failure(SheetError::Damaged, path);
    int error = 0;
    SheetResult r;
    QList<QStringList> rows;
    QDataStream stream(in);
    stream >> error >> r.message >> rows;
    if (stream.status() != QDataStream::Ok || error < int(SheetError::None) || error > int(SheetError::SheetMissing))
        return failure(SheetError::Damaged, path);
    r.error = SheetError(error);
    r.table = SheetTable(std::move(rows));
    return r;
}

} // namespace yq::sheets_detail
