#include "sheets/sheet_reader.h"

#include "sheets/sheet_formats.h"
#include "util/numbers.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace yq {

QString SheetTable::text(int row, int col) const
{
    if (row < 0 || row >= m_rows.size() || col < 0)
        return {};
    const QStringList& r = m_rows[row];
    return col < r.size() ? r[col] : QString();
}

double SheetTable::number(int row, int col) const
{
    return leadingNumber(text(row, col));
}

QString SheetTable::numberText(int row, int col) const
{
    return plainNumber(number(row, col));
}

namespace {

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

} // namespace

double leadingNumber(const QString& text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n'))
        ++i;
    const int start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    int digits = 0;
    while (i < n && isAsciiDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isAsciiDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    // An exponent counts only when digits follow it ("3e" is 3).
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        int j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const int expStart = j;
        while (j < n && isAsciiDigit(text[j]))
            ++j;
        if (j > expStart)
            i = j;
    }
    bool ok = false;
    const double v = text.mid(start, i - start).toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

namespace sheets_detail {

SheetResult failure(SheetError error, const QString& subject)
{
    SheetResult r;
    r.error = error;
    const QString name = QFileInfo(subject).fileName();
    switch (error) {
    case SheetError::None:
        break;
    case SheetError::FileMissing:
        r.message = QStringLiteral("找不到文件“%1”！").arg(subject);
        break;
    case SheetError::NotWorkbook:
        r.message = QStringLiteral("文件“%1”不是Excel工作簿！").arg(name);
        break;
    case SheetError::Damaged:
        r.message = QStringLiteral("工作簿“%1”已损坏，无法读取！").arg(name);
        break;
    case SheetError::Protected:
        r.message = QStringLiteral("工作簿“%1”设有密码保护，请取消密码后再导入！").arg(name);
        break;
    case SheetError::SheetMissing:
        r.message = QStringLiteral("工作簿中没有名为“%1”的工作表！").arg(subject);
        break;
    }
    return r;
}

QList<QStringList> trimTrailingEmptyRows(QList<QStringList> rows)
{
    while (!rows.isEmpty()) {
        const QStringList& last = rows.last();
        if (std::any_of(last.begin(), last.end(), [](const QString& s) { return !s.isEmpty(); }))
            break;
        rows.removeLast();
    }
    return rows;
}

int findSheet(const QStringList& names, const QString& wanted)
{
    const int exact = int(names.indexOf(wanted));
    if (exact >= 0)
        return exact;
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace sheets_detail

SheetResult readSheet(const QString& path, const QString& sheetName)
{
    using namespace sheets_detail;
    QFile f(path);
    if (!QFileInfo(path).isFile())
        return failure(SheetError::FileMissing, path);
    if (!f.open(QIODevice::ReadOnly))
        return failure(SheetError::Damaged, path);
    const QByteArray magic = f.read(8);
    f.close();
    static const QByteArray kCompound = QByteArray::fromHex("D0CF11E0A1B11AE1");
    if (magic == kCompound)
        return readXls(path, sheetName);
    if (magic.startsWith("PK\x03\x04"))
        return readXlsx(path, sheetName);
    return failure(SheetError::NotWorkbook, path);
}

} // namespace yq
