#pragma once

// Stock rows the stock picker tests list, and stand-ins for the windows
// that open the pickers: their line grids shaped as those windows set them
// up, and their entry fields.
#include "db/db.h"
#include "documents/line_sink.h"
#include "pickers/batch/batch_targets.h"
#include "pickers/batch/pick_rows.h"
#include "pickers/material/stock_pick_request.h"
#include "session/session.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QStringList>

#include <memory>
#include <vector>

namespace yq::test {

// Warehouses 1 一号库, 2 二号库, 3 三号库; the user keeps 1 and 2.
// In 一号库 the 大材 rows differ in stock: 螺纹钢 12.5, 圆钢 none (null,
// no price either), 角钢 0, 砂子 -2 (no 类别2). 租赁材料 钢管 has an empty
// 类别2; 零星材料 holds names with "%" and "'".
inline bool seedStock(Db& db)
{
    return db.exec("insert into 库房信息表 (编号, 名称) values (1, '一号库'), (2, '二号库'), (3, '三号库')") == 3
        && db.exec("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 库房编号, 数量, 单位平均价格) values "
                   "(10, '大材', '钢材', '螺纹钢', 'Φ12', '吨', 1, 12.5, 3800), "
                   "(9, '大材', '钢材', '圆钢', 'Φ8', '吨', 1, NULL, NULL), "
                   "(100, '大材', '钢材', '角钢', 'L50', '吨', 1, 0, 4000), "
                   "(15, '大材', NULL, '砂子', '中砂', '方', 1, -2, 95.5), "
                   "(13, '零星材料', '五金', '铁钉', '2寸', '公斤', 1, 40, 6), "
                   "(21, '零星材料', '五金', '50%胶', '1L', '桶', 1, 3, 28), "
                   "(22, '零星材料', '五金', 'O''型圈', 'M8', '个', 1, 100, 0.2), "
                   "(16, '租赁材料', '', '钢管', '6m', '根', 1, 300, 0.5), "
                   "(11, '大材', '水泥', '水泥', 'P.O42.5', '吨', 2, 30, 420), "
                   "(14, '大材', '钢材', '角钢', 'L50', '吨', 3, 5, 4000)")
        == 10;
}

inline Session pickerSession(bool canAddCl = false)
{
    Session s;
    s.curUserId = QStringLiteral("010001");
    s.curUserName = QStringLiteral("kolva");
    s.warehouses = WarehouseScope({1, 2});
    s.canAddCl = canAddCl;
    return s;
}

// The codes of a picker's list, as the list shows them, in its order.
inline QStringList codes(const batch::PickRows& rows)
{
    QStringList out;
    for (int r = 0; r < rows.count(); ++r)
        out << rows.text(r, 0).trimmed();
    return out;
}

inline QStringList sortedCodes(const batch::PickRows& rows)
{
    QStringList out = codes(rows);
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    return out;
}

inline int rowOf(const batch::PickRows& rows, const QString& code)
{
    return int(codes(rows).indexOf(code));
}

inline QStringList cells(const batch::PickRows& rows, int row)
{
    QStringList out;
    for (int c = 0; c < 9; ++c)
        out << rows.text(row, c);
    return out;
}

// The line grid of an opener as the window sets it up: a header and
// numbered empty line rows (the rental grid has no numbering column),
// offered as the document offers it to the pickers.
struct StandInGrid : LineSink {
    ListGrid grid;

    StandInGrid(const QString& format, int lineRows, bool numbered = true)
    {
        grid.setObjectName(QStringLiteral("MSH"));
        grid.setFixedCols(numbered ? 1 : 0);
        grid.setFormat(format);
        grid.setDataRows(lineRows);
    }
    QStringList line(int row) const { return grid.rowTexts(row); }

    int lineRowCount() const override { return grid.dataRows(); }
    QString lineCell(int row, int col) const override { return grid.text(row, col); }
    void setLineCell(int row, int col, const QString& text) override
    {
        if (row >= 1 && row < grid.rows() && col >= 0 && col < grid.cols())
            grid.setText(row, col, text);
    }
    int appendLineRow() override { return grid.appendRow({}); }
};

// The grids of the openers, by mode.
inline std::unique_ptr<StandInGrid> openerGrid(int mode)
{
    switch (mode) {
    case 1: // 采购计划管理
        return std::make_unique<StandInGrid>(
            "^序号|>类别|>二级类别|>品名|>规格|^单位|>计划数量|>单价(元)|>金额(元)|>计划到货日期|<备注", 99);
    case 2: // 建材入库登记
        return std::make_unique<StandInGrid>(
            "^序号|^类别|^二级类别|^品名|^规格|^单位|^数量|^单价(元)|^金额(元)|^入库库房|^车数|^车牌号|^车载量", 100);
    case 4: // 大材直进直出管理
        return std::make_unique<StandInGrid>(
            "^序号|>库房名称|^一级类别|^二级类别|>品名|>规格|^单位|>数量|>单价(元)|>金额(元)|<车数|^车牌号|^车载量", 100);
    case 36: // 大材出库登记
    case 43: // 材料退库登记
        return std::make_unique<StandInGrid>("^序号|^库房名称|^一级类别|^二级类别|^品名|^规格|^单位|^数量|^单价|^金额", 99);
    case 39: // 租赁材料管理
        return std::make_unique<StandInGrid>("^二级类别|^品名|^规格|^单位|^数量|^总量|^日租金|^库房名称", 50, false);
    case 40: // 材料预算管理
        return std::make_unique<StandInGrid>(
            "^序号|^类别|^二级类别|^品名|^规格|^单位|^预算数量|^预算单价(元)|^预算金额(元)|^参与控制", 199);
    case 41: // 供销合同
        return std::make_unique<StandInGrid>(
            "^序号|^类别|^二级类别|^品名|^规格|^单位|^合同数量|^合同单价(元)|^合同金额(元)", 100);
    case 45: // 原材料使用直观图.MSF2: the header line alone
        return std::make_unique<StandInGrid>("^序号|^材料名称", 0);
    case 46: // FrmDb
        return std::make_unique<StandInGrid>("^序号|>类别|>二级类别|>品名|>规格|^单位|>调拨数量|>单价(元)|>金额(元)", 99);
    default:
        return nullptr;
    }
}

// Entry fields of an opener: editable combo boxes named Cmb(n), text boxes Txt(n).
struct StandInFields {
    std::vector<std::unique_ptr<QComboBox>> boxes;
    std::vector<std::unique_ptr<QLineEdit>> edits;
    std::vector<std::unique_ptr<batch::TextTarget>> targets;
    QHash<QString, batch::TextTarget*> named;
    QHash<QString, QWidget*> widgets;

    explicit StandInFields(const QStringList& names)
    {
        for (const QString& n : names) {
            if (n.startsWith(QStringLiteral("Cmb"))) {
                auto box = std::make_unique<QComboBox>();
                box->setEditable(true);
                targets.push_back(std::make_unique<batch::ComboTarget>(box.get()));
                widgets[n] = box.get();
                boxes.push_back(std::move(box));
            } else {
                auto edit = std::make_unique<QLineEdit>();
                targets.push_back(std::make_unique<batch::LineEditTarget>(edit.get()));
                widgets[n] = edit.get();
                edits.push_back(std::move(edit));
            }
            named[n] = targets.back().get();
        }
    }
    void set(const QString& name, const QString& text)
    {
        named.value(name)->setText(text);
    }
    QString text(const QString& name) const
    {
        QWidget* w = widgets.value(name);
        if (auto* b = qobject_cast<QComboBox*>(w))
            return b->currentText();
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return e->text();
        return QStringLiteral("<none>");
    }
    // "name=text" for every field, in the given order.
    QStringList texts(const QStringList& names) const
    {
        QStringList out;
        for (const QString& n : names)
            out << n + QLatin1Char('=') + text(n);
        return out;
    }
};

// The fields of the openers that take fields, by mode.
inline QStringList openerFields(int mode)
{
    switch (mode) {
    case 10: return {"Cmb(0)", "Cmb(1)", "Cmb(6)", "Txt(2)", "Txt(3)", "Cmb(7)"};  // 借用登记
    case 30: return {"Cmb(0)", "Cmb(1)", "Cmb(2)", "Cmb(3)", "Cmb(4)", "Cmb(5)"};  // 原材料库存查询
    case 33: return {"Cmb(0)", "Cmb(1)", "Cmb(2)", "Cmb(3)"};                      // 工地材料综合查询
    case 46: return {"Txt(2)"};                                                    // FrmDb: its source warehouse
    default: return {};
    }
}

// A complete stand-in of the opener of a mode: its grid and/or its fields.
struct StandInOpener {
    std::unique_ptr<StandInGrid> grid;
    StandInFields fields;
    QString businessType = QStringLiteral("还");

    explicit StandInOpener(int mode) : grid(openerGrid(mode)), fields(openerFields(mode)) {}

    matpick::StockPickRequest request(int mode, matpick::CategoryClass cls = matpick::CategoryClass::Any)
    {
        matpick::StockPickRequest r;
        r.mode = mode;
        r.categoryClass = cls;
        r.lines = grid.get();
        r.fields = fields.named;
        r.businessType = [this] { return businessType; };
        return r;
    }
};

} // namespace yq::test
