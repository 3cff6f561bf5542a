#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq {

// Formula fields a window sets before it prints: name → text, for example
// {"Tjrq", "统计日期：2023-01-01至2023-01-31"}.
using ReportFormulas = QMap<QString, QString>;

// A report definition, kept as resources/report/<name>.json. Texts may hold
// "{name}" references: a formula field of that name, else the column of that
// name in the first data row ("{value}" in a group heading is the group's
// value; "{page}" and "{pages}" number the pages).
//
//   {
//     "kind": "list" | "voucher",
//     "title": "材料入库单",
//     "subtitle": ["{Tjrq}"],                 lines under the title
//     "orientation": "portrait" | "landscape", on A4 (default portrait)
//     "continuousHeight": 140,                page height in mm on 241 mm continuous paper (default 280)
//     "fontSize": 9,                          points, for the table
//     "header": [[{"label": "单据编号", "value": "{编号}"}, …], …],   lines of fields above the table
//     "columns": [{"field": "金额", "title": "金额(元)", "width": 22,
//                  "align": "left" | "center" | "right", "format": "##0.00", "total": true}, …],
//     "group": {"field": "工地名称", "header": "工地：{value}", "subtotal": "小计"},   lists only
//     "total": "合计",                         label of the totals row (none when absent)
//     "amountInWords": {"label": "合计金额（大写）", "sum": "金额"},   vouchers
//     "footer": [[{"label": "制单人", "value": "{制单人}"}, …], …]     lines of fields under the table
//   }
// Widths are in mm; columns without a width share the room left. Formats:
// "##0.00" two decimals, "##0.000" three, "#,##0.00" with thousands commas,
// "0" whole numbers.
struct ReportField {
    QString label;
    QString value;
};

struct ReportColumn {
    QString field;
    QString title;
    double width = 0;
    Qt::Alignment align = Qt::AlignLeft;
    QString format;
    bool total = false;
};

struct ReportGroup {
    QString field;
    QString header;
    QString subtotal = QStringLiteral("小计");
};

struct ReportDefinition {
    enum class Kind { List, Voucher };
    Kind kind = Kind::List;
    QString title;
    QStringList subtitle;
    bool landscape = false;
    double continuousHeight = 280;
    double fontSize = 9;
    QList<QList<ReportField>> header;
    QList<ReportColumn> columns;
    std::optional<ReportGroup> group;
    QString totalLabel; // empty: no totals row
    QString wordsLabel; // empty: no amount in words
    QString wordsSum;
    QList<QList<ReportField>> footer;
};

std::optional<ReportDefinition> parseReportDefinition(const QByteArray& json, QString* error = nullptr);

// What a template name the windows pass ("rkdBig.rpt",
// "针式打印机单据模板\rkdBig(zs).rpt") stands for: the definition file,
// found ignoring case, and whether it prints on continuous paper.
struct ReportTemplate {
    QString name;           // "rkdBig"
    QString definitionPath; // empty when there is no definition
    bool continuous = false;
};

ReportTemplate locateReportTemplate(const QString& reportDir, const QString& templateName);

// A value shown through a column format ("##0.00" …); "" for null.
QString formatReportValue(const QVariant& value, const QString& format);

} // namespace yq
