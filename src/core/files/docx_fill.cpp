// Word templates are zips of XML parts; the bookmarks live in the document,
// header and footer parts, which are streamed through once with
// QXmlStreamReader/Writer. Every other part is copied unchanged.
#include "files/docx_fill.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <algorithm>
#include <optional>

namespace yq {

namespace {

// An element without text (run properties), kept to be written again.
struct XmlNode {
    QString name;
    QXmlStreamAttributes attributes;
    QList<XmlNode> children;
};

// Reads the element the reader stands on, up to its end.
XmlNode readElement(QXmlStreamReader& r)
{
    XmlNode node{r.qualifiedName().toString(), r.attributes(), {}};
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement())
            node.children.append(readElement(r));
        else if (r.isEndElement())
            break;
    }
    return node;
}

void writeNode(QXmlStreamWriter& w, const XmlNode& node)
{
    w.writeStartElement(node.name);
    w.writeAttributes(node.attributes);
    for (const XmlNode& child : node.children)
        writeNode(w, child);
    w.writeEndElement();
}

std::optional<XmlNode> propertiesOf(const XmlNode& run)
{
    for (const XmlNode& child : run.children)
        if (child.name == QLatin1String("w:rPr"))
            return child;
    return std::nullopt;
}

// Characters XML cannot carry (control characters other than tab and line
// ends) would spoil the part; they are dropped.
QString xmlSafe(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() >= 0x20 || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            if (c.unicode() != 0xFFFE && c.unicode() != 0xFFFF)
                out += c;
    return out;
}

// One document, header or footer part streamed through with the bookmarks
// filled. Prefixes are kept as written (namespace processing off), so the
// part's own declarations and prefixes come out as they went in.
class PartFiller {
public:
    explicit PartFiller(const QHash<QString, QString>& values) : m_values(values) {}

    bool fill(const QByteArray& in, QByteArray& out);
    const QSet<QString>& found() const { return m_found; }
    QString error() const { return m_error; }

private:
    struct Active {
        QString id;
        QString name;
        std::optional<XmlNode> properties;
        bool ownRunSeen = false;
    };

    void writeText(QXmlStreamWriter& w, const Active& bookmark) const;

    const QHash<QString, QString>& m_values;
    QSet<QString> m_found;
    QString m_error;
};

void PartFiller::writeText(QXmlStreamWriter& w, const Active& bookmark) const
{
    QString text = xmlSafe(m_values.value(bookmark.name));
    if (text.isEmpty())
        return;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    w.writeStartElement(QStringLiteral("w:r"));
    if (bookmark.properties)
        writeNode(w, *bookmark.properties);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            w.writeEmptyElement(QStringLiteral("w:br"));
        if (lines[i].isEmpty())
            continue;
        w.writeStartElement(QStringLiteral("w:t"));
        w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        w.writeCharacters(lines[i]);
        w.writeEndElement();
    }
    w.writeEndElement();
}

bool PartFiller::fill(const QByteArray& in, QByteArray& out)
{
    QXmlStreamReader r(in);
    r.setNamespaceProcessing(false);
    QXmlStreamWriter w(&out);
    QStringList open;                      // the elements being copied, outermost first
    std::optional<XmlNode> lastProperties; // of the last run copied in this paragraph
    QList<Active> active;                  // bookmarks whose content is being replaced

    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QString name = r.qualifiedName().toString();
            if (!active.isEmpty() && (name == QLatin1String("w:r") || name == QLatin1String("w:proofErr"))) {
                // The bookmark's old content goes; its first run lends the new one its look.
                const XmlNode dropped = readElement(r);
                if (name == QLatin1String("w:r"))
                    for (Active& a : active)
                        if (!a.ownRunSeen) {
                            a.properties = propertiesOf(dropped);
                            a.ownRunSeen = true;
                        }
                continue;
            }
            if (name == QLatin1String("w:rPr") && !open.isEmpty() && open.last() == QLatin1String("w:r")) {
                lastProperties = readElement(r);
                writeNode(w, *lastProperties);
                continue;
            }
            if (name == QLatin1String("w:p"))
                lastProperties.reset();
            if (name == QLatin1String("w:bookmarkStart")) {
                const QString bookmark = r.attributes().value(QStringLiteral("w:name")).toString();
                if (m_values.contains(bookmark)) {
                    m_found.insert(bookmark);
                    active.append({r.attributes().value(QStringLiteral("w:id")).toString(), bookmark, lastProperties});
                }
            } else if (name == QLatin1String("w:bookmarkEnd")) {
                const QString id = r.attributes().value(QStringLiteral("w:id")).toString();
                for (qsizetype i = 0; i < active.size(); ++i) {
                    if (active[i].id != id)
                        continue;
                    // A run needs a paragraph around it; a bookmark ending between
                    // paragraphs gets one of its own.
                    const bool inParagraph = open.contains(QStringLiteral("w:p"));
                    if (!inParagraph)
                        w.writeStartElement(QStringLiteral("w:p"));
                    writeText(w, active[i]);
                    if (!inParagraph)
                        w.writeEndElement();
                    active.removeAt(i);
                    break;
                }
            }
            w.writeStartElement(name);
            w.writeAttributes(r.attributes());
            open.append(name);
            break;
        }
        case QXmlStreamReader::EndElement:
            w.writeEndElement();
            if (!open.isEmpty())
                open.removeLast();
            break;
        case QXmlStreamReader::Invalid:
            break;
        default:
            w.writeCurrentToken(r);
            break;
        }
    }
    if (r.hasError()) {
        m_error = r.errorString();
        return false;
    }
    if (!active.isEmpty()) {
        m_error = QStringLiteral("书签没有结束标记：") + active.first().name;
        return false;
    }
    return true;
}

bool isStoryPart(const QString& name)
{
    static const QRegularExpression story(QStringLiteral("^word/(document|header\\d*|footer\\d*)\\.xml$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return story.match(name).hasMatch();
}

struct ZipEntry {
    QString name;
    QDateTime time;
    QByteArray bytes;
};

std::optional<QList<ZipEntry>> readZip(const QString& path)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return std::nullopt;
    QList<ZipEntry> entries;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return std::nullopt;
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        entries.append({info.name, info.dateTime, file.readAll()});
        file.close();
        if (file.getZipError() != UNZ_OK)
            return std::nullopt;
    }
    if (zip.getZipError() != UNZ_OK)
        return std::nullopt;
    return entries;
}

std::optional<QByteArray> writeZip(const QList<ZipEntry>& entries)
{
    QBuffer buffer;
    {
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate))
            return std::nullopt;
        for (const ZipEntry& e : entries) {
            QuaZipFile file(&zip);
            QuaZipNewInfo info(e.name);
            if (e.time.isValid())
                info.dateTime = e.time;
            if (!file.open(QIODevice::WriteOnly, info) || file.write(e.bytes) != e.bytes.size())
                return std::nullopt;
            file.close();
            if (file.getZipError() != ZIP_OK)
                return std::nullopt;
        }
        zip.close();
        if (zip.getZipError() != ZIP_OK)
            return std::nullopt;
    }
    return buffer.data();
}

DocxFillResult refused(const QString& why)
{
    return {false, why};
}

} // namespace

DocxFillResult fillDocxBookmarks(const QString& templatePath, const QList<DocxBookmark>& values, const QString& outPath)
{
    if (!QFileInfo(templatePath).isFile())
        return refused(QStringLiteral("模板文件不存在：") + templatePath);
    std::optional<QList<ZipEntry>> entries = readZip(templatePath);
    const auto isDocument = [](const ZipEntry& e) { return e.name == QLatin1String("word/document.xml"); };
    if (!entries || std::none_of(entries->begin(), entries->end(), isDocument))
        return refused(QStringLiteral("模板不是有效的Word文档(.docx)：") + templatePath);

    QHash<QString, QString> texts;
    for (const DocxBookmark& b : values)
        texts.insert(b.name, b.text);
    QSet<QString> found;
    for (ZipEntry& e : *entries) {
        if (!isStoryPart(e.name))
            continue;
        PartFiller part(texts);
        QByteArray filled;
        if (!part.fill(e.bytes, filled))
            return refused(QStringLiteral("模板 %1 的 %2 无法读取：%3").arg(templatePath, e.name, part.error()));
        e.bytes = filled;
        found.unite(part.found());
    }
    QStringList missing;
    for (const DocxBookmark& b : values)
        if (!found.contains(b.name) && !missing.contains(b.name))
            missing << b.name;
    if (!missing.isEmpty())
        return refused(QStringLiteral("模板中缺少书签：") + missing.join(QStringLiteral("、")));

    const std::optional<QByteArray> zipped = writeZip(*entries);
    if (!zipped)
        return refused(QStringLiteral("无法生成文档：") + outPath);
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(*zipped) != zipped->size() || !out.commit())
        return refused(QStringLiteral("无法写入文件 %1：%2").arg(outPath, out.errorString()));
    return {true, {}};
}

} // namespace yq
