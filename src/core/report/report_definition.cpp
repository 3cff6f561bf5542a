#include "report/report_definition.h"

#include "db/db.h"
#include "ui/value_text.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace yq {

namespace {

QList<QList<ReportField>> fieldLines(const QJsonValue& v)
{
    QList<QList<ReportField>> lines;
    for (const QJsonValue& line : v.toArray()) {
        QList<ReportField> fields;
        for (const QJsonValue& f : line.toArray())
            fields << ReportField{f[QLatin1String("label")].toString(), f[QLatin1String("value")].toString()};
        lines << fields;
    }
    return lines;
}

Qt::Alignment alignmentOf(const QString& s)
{
    if (s == QLatin1String("center") || s == QLatin1String("centre"))
        return Qt::AlignHCenter;
    if (s == QLatin1String("right"))
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

} // namespace

std::optional<ReportDefinition> parseReportDefinition(const QByteArray& json, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (!doc.isObject()) {
        if (error)
            *error = parseError.errorString();
        return std::nullopt;
    }
    const QJsonObject o = doc.object();
    ReportDefinition d;
    d.kind = o[QLatin1String("kind")].toString() == QLatin1String("voucher") ? ReportDefinition::Kind::Voucher
                                                                             : ReportDefinition::Kind::List;
    d.title = o[QLatin1String("title")].toString();
    const QJsonValue subtitle = o[QLatin1String("subtitle")];
    if (subtitle.isString())
        d.subtitle << subtitle.toString();
    for (const QJsonValue& s : subtitle.toArray())
        d.subtitle << s.toString();
    d.landscape = o[QLatin1String("orientation")].toString() == QLatin1String("landscape");
    d.continuousHeight = o[QLatin1String("continuousHeight")].toDouble(d.continuousHeight);
    d.fontSize = o[QLatin1String("fontSize")].toDouble(d.fontSize);
    d.header = fieldLines(o[QLatin1String("header")]);
    d.footer = fieldLines(o[QLatin1String("footer")]);
    for (const QJsonValue& c : o[QLatin1String("columns")].toArray()) {
        ReportColumn col;
        col.field = c[QLatin1String("field")].toString();
        col.title = c[QLatin1String("title")].toString(col.field);
        col.width = c[QLatin1String("width")].toDouble(0);
        col.format = c[QLatin1String("format")].toString();
        const QString align = c[QLatin1String("align")].toString();
        col.align = align.isEmpty() && !col.format.isEmpty() ? Qt::AlignRight : alignmentOf(align);
        col.total = c[QLatin1String("total")].toBool(false);
        d.columns << col;
    }
    if (o.contains(QLatin1String("group"))) {
        const QJsonObject g = o[QLatin1String("group")].toObject();
        ReportGroup group;
        group.field = g[QLatin1String("field")].toString();
        group.header = g[QLatin1String("header")].toString();
        group.subtotal = g[QLatin1String("subtotal")].toString(group.subtotal);
        if (!group.field.isEmpty())
            d.group = group;
    }
    d.totalLabel = o[QLatin1String("total")].toString();
    const QJsonObject words = o[QLatin1String("amountInWords")].toObject();
    d.wordsLabel = words[QLatin1String("label")].toString();
    d.wordsSum = words[QLatin1String("sum")].toString();
    if (d.columns.isEmpty()) {
        if (error)
            *error = QStringLiteral("no columns");
        return std::nullopt;
    }
    return d;
}

ReportTemplate locateReportTemplate(const QString& reportDir, const QString& templateName)
{
    ReportTemplate t;
    // Continuous-paper templates end in "(zs)" or lie in their own folder
    // (a few are named there without the mark).
    const QString path = QString(templateName).replace(u'\\', u'/');
    QString name = path.section(u'/', -1);
    t.continuous = path.section(u'/', -2, -2) == QStringLiteral("针式打印机单据模板");
    if (name.endsWith(QLatin1String(".rpt"), Qt::CaseInsensitive))
        name.chop(4);
    const QString zsName = name;
    if (name.endsWith(QLatin1String("(zs)"), Qt::CaseInsensitive)) {
        t.continuous = true;
        name.chop(4);
    }
    t.name = name;
    const QStringList files = QDir(reportDir).entryList({QStringLiteral("*.json")}, QDir::Files);
    // A continuous-paper definition of its own comes first, then the shared one.
    for (const QString& wanted : {zsName, name}) {
        for (const QString& f : files) {
            if (QFileInfo(f).completeBaseName().compare(wanted, Qt::CaseInsensitive) == 0) {
                t.definitionPath = QDir(reportDir).filePath(f);
                return t;
            }
        }
    }
    return t;
}

QString formatReportValue(const QVariant& value, const QString& format)
{
    if (format.isEmpty() || isNothing(value))
        return valueText(value);
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok)
        return valueText(value);
    const int point = int(format.indexOf(u'.'));
    const int decimals = point < 0 ? 0 : int(format.size()) - point - 1;
    QLocale c(QLocale::C);
    c.setNumberOptions(format.contains(u',') ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
    QString s = c.toString(d, 'f', decimals);
    // A value that rounds to zero shows no minus sign.
    if (s.startsWith(u'-') && c.toDouble(s.mid(1).remove(u',')) == 0)
        s.remove(0, 1);
    return s;
}

} // namespace yq
