// .xlsx workbooks: a zip of XML parts, read with QuaZip and QXmlStreamReader.

#include "util/numbers.h"
#include "sheets/sheet_formats.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace yq::sheets_detail {

namespace {

// Excel's own limits; a reference beyond them comes from a damaged or
// hostile file, and padding up to it would exhaust memory.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;
// A part inflating beyond this is refused before it is read whole.
constexpr qint64 kMaxPartBytes = 256LL * 1024 * 1024;
// Cells a sheet may pad its rows with (columns left of the last filled one).
constexpr qint64 kMaxCells = 16LL * 1024 * 1024;

// What a cell's number format makes of its number.
enum class NumberKind { Number, Date, DateTime, Time };

class Package {
public:
    explicit Package(const QString& path) : m_zip(path) {}
    bool open() { return m_zip.open(QuaZip::mdUnzip); }
    bool has(const QString& name) { return !name.isEmpty() && m_zip.setCurrentFile(name, QuaZip::csInsensitive); }
    // The part's bytes; nullopt when it is missing, cannot be read whole or
    // inflates beyond kMaxPartBytes (whatever size its header claims).
    std::optional<QByteArray> read(const QString& name)
    {
        if (name.isEmpty() || !m_zip.setCurrentFile(name, QuaZip::csInsensitive))
            return std::nullopt;
        QuaZipFileInfo64 info;
        if (!m_zip.getCurrentFileInfo(&info) || info.uncompressedSize > quint64(kMaxPartBytes))
            return std::nullopt;
        QuaZipFile f(&m_zip);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        QByteArray data;
        data.reserve(qsizetype(info.uncompressedSize));
        QByteArray chunk(1 << 16, Qt::Uninitialized);
        for (;;) {
            const qint64 n = f.read(chunk.data(), chunk.size());
            if (n < 0)
                return std::nullopt;
            if (n == 0)
                break;
            data.append(chunk.constData(), qsizetype(n));
            if (data.size() > kMaxPartBytes)
                return std::nullopt;
        }
        const bool readOk = f.getZipError() == UNZ_OK;
        f.close();
        if (!readOk || f.getZipError() != UNZ_OK) // a CRC mismatch shows at close
            return std::nullopt;
        return data;
    }

private:
    QuaZip m_zip;
};

struct Relationship {
    QString type;
    QString target;
};

QString folderOf(const QString& part)
{
    const int slash = int(part.lastIndexOf(u'/'));
    return slash < 0 ? QString() : part.left(slash);
}

// A relationship target relative to the folder of its source part; empty
// (no part) for one that climbs above the package's root.
QString resolve(const QString& folder, const QString& target)
{
    if (target.startsWith(u'/'))
        return target.mid(1);
    QStringList parts = folder.isEmpty() ? QStringList() : folder.split(u'/');
    for (const QString& p : target.split(u'/')) {
        if (p == QLatin1String("..")) {
            if (parts.isEmpty())
                return {};
            parts.removeLast();
        }
        else if (p != QLatin1String(".") && !p.isEmpty())
            parts << p;
    }
    return parts.join(u'/');
}

QString relsPartOf(const QString& part)
{
    const QString folder = folderOf(part);
    const QString file = part.mid(folder.isEmpty() ? 0 : folder.size() + 1);
    return (folder.isEmpty() ? QString() : folder + u'/') + QStringLiteral("_rels/") + file + QStringLiteral(".rels");
}

std::optional<QHash<QString, Relationship>> readRels(const QByteArray& xml, const QString& folder)
{
    QHash<QString, Relationship> out;
    QXmlStreamReader x(xml);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("Relationship")) {
            const auto a = x.attributes();
            const QString target = a.value(QLatin1String("Target")).toString();
            const bool external = a.value(QLatin1String("TargetMode")) == QLatin1String("External");
            const QString part = external ? QString() : resolve(folder, target);
            // A part above the package's root does not exist: the package is damaged.
            if (!external && part.isEmpty() && !target.isEmpty())
                return std::nullopt;
            out.insert(a.value(QLatin1String("Id")).toString(), {a.value(QLatin1String("Type")).toString(), part});
        }
    }
    if (x.hasError())
        return std::nullopt;
    return out;
}

QString targetOfType(const QHash<QString, Relationship>& rels, const QString& typeEnd)
{
    for (const Relationship& r : rels)
        if (r.type.endsWith(typeEnd))
            return r.target;
    return {};
}

// Reads the text of the current element's <t> children, skipping phonetic
// runs, and leaves the reader at the element's end.
QString runText(QXmlStreamReader& x)
{
    QString text;
    const QString endName = x.name().toString();
    while (!x.atEnd()) {
        x.readNext();
        if (x.isEndElement() && x.name() == endName)
            break;
        if (!x.isStartElement())
            continue;
        if (x.name() == QLatin1String("rPh"))
            x.skipCurrentElement();
        else if (x.name() == QLatin1String("t"))
            text += x.readElementText();
    }
    return text;
}

std::optional<QStringList> readSharedStrings(const QByteArray& xml)
{
    QStringList out;
    QXmlStreamReader x(xml);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("si"))
            out << runText(x);
    }
    if (x.hasError())
        return std::nullopt;
    return out;
}

NumberKind kindOfBuiltin(int id)
{
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return NumberKind::Date;
    if (id == 22)
        return NumberKind::DateTime;
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47))
        return NumberKind::Time;
    return NumberKind::Number;
}

NumberKind kindOfFormatCode(QString code)
{
    // Literal text, escaped characters and colour or locale tags say nothing
    // about dates; an elapsed-hours tag ([h]) does mean time.
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\"|\\\\.|_.|\\*."));
    static const QRegularExpression bracket(QStringLiteral("\\[(?![hms]+\\])[^\\]]*\\]"), QRegularExpression::CaseInsensitiveOption);
    code.remove(quoted);
    code.remove(bracket);
    code = code.toLower();
    if (code.contains(QLatin1String("general")))
        return NumberKind::Number;
    const bool time = code.contains(u'h') || code.contains(u's');
    const bool date = code.contains(u'y') || code.contains(u'd') || (code.contains(u'm') && !time);
    if (date && time)
        return NumberKind::DateTime;
    if (date)
        return NumberKind::Date;
    return time ? NumberKind::Time : NumberKind::Number;
}

std::optional<QList<NumberKind>> readStyles(const QByteArray& xml)
{
    QHash<int, QString> custom;
    QList<int> xfFormats;
    QXmlStreamReader x(xml);
    bool inCellXfs = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == QLatin1String("numFmt"))
                custom.insert(x.attributes().value(QLatin1String("numFmtId")).toInt(),
                              x.attributes().value(QLatin1String("formatCode")).toString());
            else if (x.name() == QLatin1String("cellXfs"))
                inCellXfs = true;
            else if (inCellXfs && x.name() == QLatin1String("xf"))
                xfFormats << x.attributes().value(QLatin1String("numFmtId")).toInt();
        } else if (x.isEndElement() && x.name() == QLatin1String("cellXfs")) {
            inCellXfs = false;
        }
    }
    if (x.hasError())
        return std::nullopt;
    QList<NumberKind> kinds;
    for (int id : xfFormats)
        kinds << (custom.contains(id) ? kindOfFormatCode(custom.value(id)) : kindOfBuiltin(id));
    return kinds;
}

QString serialText(double serial, NumberKind kind, bool date1904)
{
    if (kind == NumberKind::Number || serial < 0)
        return plainNumber(serial);
    double days = std::floor(serial);
    qint64 seconds = std::llround((serial - days) * 86400.0);
    if (seconds >= 86400) {
        days += 1;
        seconds -= 86400;
    }
    const QTime time = QTime(0, 0).addSecs(int(seconds));
    if (kind == NumberKind::Time)
        return time.toString(QStringLiteral("HH:mm:ss"));
    QDate date;
    if (date1904)
        date = QDate(1904, 1, 1).addDays(qint64(days));
    else if (days >= 61)
        date = QDate(1899, 12, 30).addDays(qint64(days));
    else // the 1900 calendar counts a 29 February that never was
        date = QDate(1899, 12, 31).addDays(qint64(std::max(days, 1.0)));
    if (kind == NumberKind::Date)
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    return date.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + time.toString(QStringLiteral("HH:mm:ss"));
}

// "AB12" → column 27 (from 0); -1 when the reference has no letters,
// kMaxColumns for a column beyond the last one ("XFE", "ZZZZZZ").
int columnOf(QStringView ref)
{
    int col = 0;
    int letters = 0;
    for (QChar ch : ref) {
        const char16_t c = ch.toUpper().unicode();
        if (c < 'A' || c > 'Z')
            break;
        col = col * 26 + (c - 'A' + 1);
        if (col > kMaxColumns)
            return kMaxColumns;
        ++letters;
    }
    return letters ? col - 1 : -1;
}

struct SheetContext {
    const QStringList& shared;
    const QList<NumberKind>& styles;
    bool date1904;
};

std::optional<QString> cellValue(QXmlStreamReader& x, const SheetContext& ctx)
{
    const QString type = x.attributes().value(QLatin1String("t")).toString();
    const int style = x.attributes().value(QLatin1String("s")).toInt();
    QString v;
    QString inlineText;
    bool hasInline = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isEndElement() && x.name() == QLatin1String("c"))
            break;
        if (!x.isStartElement())
            continue;
        if (x.name() == QLatin1String("v"))
            v = x.readElementText();
        else if (x.name() == QLatin1String("is")) {
            inlineText = runText(x);
            hasInline = true;
        } else
            x.skipCurrentElement();
    }
    if (type == QLatin1String("inlineStr"))
        return hasInline ? inlineText : v;
    if (type == QLatin1String("s")) {
        bool ok = false;
        const int i = v.toInt(&ok);
        if (!ok || i < 0 || i >= ctx.shared.size())
            return std::nullopt;
        return ctx.shared[i];
    }
    if (type == QLatin1String("str"))
        return v;
    if (type == QLatin1String("e"))
        return QString();
    if (type == QLatin1String("b"))
        return v.trimmed() == QLatin1String("1") || v.trimmed() == QLatin1String("true") ? QStringLiteral("1")
                                                                                          : QStringLiteral("0");
    if (type == QLatin1String("d")) {
        const QDateTime dt = QDateTime::fromString(v, Qt::ISODate);
        if (!dt.isValid())
            return v;
        return dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("yyyy-MM-dd"))
                                         : dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    if (v.isEmpty())
        return QString();
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    const NumberKind kind = style >= 0 && style < ctx.styles.size() ? ctx.styles[style] : NumberKind::Number;
    return serialText(d, kind, ctx.date1904);
}

std::optional<QList<QStringList>> readSheetData(const QByteArray& xml, const SheetContext& ctx)
{
    QList<QStringList> rows;
    QXmlStreamReader x(xml);
    int rowIndex = -1;
    int colIndex = -1;
    qint64 cells = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == QLatin1String("row")) {
            bool ok = false;
            const qint64 r = x.attributes().value(QLatin1String("r")).toLongLong(&ok);
            rowIndex = ok && r >= 1 ? int(std::min<qint64>(r, kMaxRows + 1) - 1) : rowIndex + 1;
            if (rowIndex >= kMaxRows)
                return std::nullopt;
            colIndex = -1;
            while (rows.size() <= rowIndex)
                rows.append(QStringList());
        } else if (x.name() == QLatin1String("c") && rowIndex >= 0) {
            const int c = columnOf(x.attributes().value(QLatin1String("r")));
            colIndex = c >= 0 ? c : colIndex + 1;
            if (colIndex >= kMaxColumns)
                return std::nullopt;
            const std::optional<QString> value = cellValue(x, ctx);
            if (!value)
                return std::nullopt;
            // An empty cell reads as a cell beyond the row's end: no padding.
            if (value->isEmpty())
                continue;
            QStringList& row = rows[rowIndex];
            cells += std::max<qint64>(0, colIndex + 1 - row.size());
            if (cells > kMaxCells)
                return std::nullopt;
            while (row.size() <= colIndex)
                row.append(QString());
            row[colIndex] = *value;
        }
    }
    if (x.hasError())
        return std::nullopt;
    return rows;
}

// The part a workbook relationship of that kind names; writers that leave
// the relationship out still use the usual part name ("styles.xml").
QString partOfType(const QHash<QString, Relationship>& rels, const QString& workbookPart, const QString& kind)
{
    const QString t = targetOfType(rels, u'/' + kind);
    return t.isEmpty() ? resolve(folderOf(workbookPart), kind + QStringLiteral(".xml")) : t;
}

// A part the workbook may go without: absent gives an empty value, present
// but unreadable gives nullopt.
template <typename Parse>
auto readOptionalPart(Package& pkg, const QString& part, Parse parse) -> decltype(parse(QByteArray()))
{
    using Value = typename decltype(parse(QByteArray()))::value_type;
    if (!pkg.has(part))
        return Value{};
    const auto xml = pkg.read(part);
    return xml ? parse(*xml) : std::nullopt;
}

} // namespace

SheetResult readXlsx(const QString& path, const QString& sheetName)
{
    Package pkg(path);
    if (!pkg.open())
        return failure(SheetError::Damaged, path);

    // The workbook part, as the package's relationships name it.
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    if (const auto rootRels = pkg.read(QStringLiteral("_rels/.rels"))) {
        const auto rels = readRels(*rootRels, QString());
        if (!rels)
            return failure(SheetError::Damaged, path);
        const QString t = targetOfType(*rels, QStringLiteral("/officeDocument"));
        if (!t.isEmpty())
            workbookPart = t;
    }
    if (!pkg.has(workbookPart))
        return failure(SheetError::NotWorkbook, path);
    const auto workbookXml = pkg.read(workbookPart);
    const auto workbookRelsXml = pkg.read(relsPartOf(workbookPart));
    if (!workbookXml || !workbookRelsXml)
        return failure(SheetError::Damaged, path);
    const auto rels = readRels(*workbookRelsXml, folderOf(workbookPart));
    if (!rels)
        return failure(SheetError::Damaged, path);

    QStringList names;
    QStringList relIds;
    bool date1904 = false;
    {
        QXmlStreamReader x(*workbookXml);
        while (!x.atEnd()) {
            x.readNext();
            if (!x.isStartElement())
                continue;
            if (x.name() == QLatin1String("sheet")) {
                names << x.attributes().value(QLatin1String("name")).toString();
                QString id;
                for (const QXmlStreamAttribute& a : x.attributes())
                    if (a.name() == QLatin1String("id"))
                        id = a.value().toString();
                relIds << id;
            } else if (x.name() == QLatin1String("workbookPr")) {
                const auto v = x.attributes().value(QLatin1String("date1904"));
                date1904 = v == QLatin1String("1") || v == QLatin1String("true");
            }
        }
        if (x.hasError())
            return failure(SheetError::Damaged, path);
    }
    const int index = findSheet(names, sheetName);
    if (index < 0)
        return failure(SheetError::SheetMissing, sheetName);
    const QString sheetPart = rels->value(relIds[index]).target;

    const auto shared = readOptionalPart(pkg, partOfType(*rels, workbookPart, QStringLiteral("sharedStrings")), readSharedStrings);
    const auto styles = readOptionalPart(pkg, partOfType(*rels, workbookPart, QStringLiteral("styles")), readStyles);
    if (!shared || !styles)
        return failure(SheetError::Damaged, path);
    const auto sheetXml = sheetPart.isEmpty() ? std::nullopt : pkg.read(sheetPart);
    if (!sheetXml)
        return failure(SheetError::Damaged, path);
    const auto rows = readSheetData(*sheetXml, SheetContext{*shared, *styles, date1904});
    if (!rows)
        return failure(SheetError::Damaged, path);
    SheetResult result;
    result.table = SheetTable(trimTrailingEmptyRows(*rows));
    return result;
}

} // namespace yq::sheets_detail
