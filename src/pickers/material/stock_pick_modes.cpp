#include "pickers/material/stock_pick_modes.h"

#include <algorithm>

namespace yq::matpick {

using namespace Qt::Literals::StringLiterals;

namespace {

using Kind = HandOverRule::Kind;
using From = CellWrite::From;

// Selected columns, as each mode's list reads them.
const QStringList kPlanCols = {u"编号"_s, u"类别"_s, u"类别2"_s, u"品名"_s, u"规格"_s, u"单位"_s, u"单位平均价格"_s};
const QStringList kReceiptCols = {u"编号"_s, u"品名"_s, u"规格"_s, u"单位"_s, u"数量"_s, u"单位平均价格"_s,
                                  u"类别2"_s, u"类别"_s};
const QStringList kLendingCols = {u"编号"_s, u"品名"_s, u"规格"_s, u"单位"_s, u"数量"_s, u"类别"_s, u"库房编号"_s};
const QStringList kCatalogueCols = {u"编号"_s, u"类别"_s, u"类别2"_s, u"品名"_s, u"规格"_s, u"单位"_s,
                                    u"单位平均价格"_s, u"库房编号"_s};
const QStringList kIssueCols = {u"编号"_s, u"品名"_s, u"规格"_s, u"单位"_s, u"数量"_s, u"单位平均价格"_s,
                                u"类别2"_s, u"库房编号"_s, u"类别"_s};
const QStringList kRentalCols = {u"编号"_s, u"类别"_s, u"类别2"_s, u"品名"_s, u"规格"_s, u"单位"_s, u"数量"_s,
                                 u"单位平均价格"_s, u"库房编号"_s};
// 批量选取New reads no 类别 in its receipt and issue modes.
const QStringList kNewStockCols = {u"编号"_s, u"品名"_s, u"规格"_s, u"单位"_s, u"数量"_s, u"单位平均价格"_s,
                                   u"类别2"_s, u"库房编号"_s};

// Column families: the list columns a mode fills.
const QList<int> kFull = {1, 2, 3, 4, 5, 6, 7, 8};
const QList<int> kWithoutStock = {1, 2, 3, 4, 5, 7, 8};
const QList<int> kPlan = {1, 2, 3, 4, 5, 8};
const QList<int> kLending = {2, 3, 4, 6, 7, 8};
const QList<int> kNewReceipt = {1, 2, 3, 4, 5, 6};
const QList<int> kNewIssue = {1, 2, 3, 4, 5, 6, 7};
const QList<int> kNewRental = {1, 2, 3, 4, 5, 6, 8};

CellWrite cell(int column, int item)
{
    return {column, {}, From::Item, item, {}};
}
CellWrite fixed(int column, const QString& text)
{
    return {column, {}, From::Text, 0, text};
}
CellWrite onReturn(int column, int item)
{
    return {column, {}, From::ItemOnReturn, item, {}};
}
CellWrite field(const QString& control, int item)
{
    return {-1, control, From::Item, item, {}};
}

HandOverRule lines(int testColumn, QList<CellWrite> writes, bool append = false)
{
    return {Kind::Lines, testColumn, std::move(writes), append, {}};
}
HandOverRule fields(QList<CellWrite> writes)
{
    return {Kind::FirstToFields, 0, std::move(writes), false, {}};
}

// Writes several modes share.
// 类别, 类别2, 品名, 规格, 单位 into columns 1 to 5 of a plan, receipt, budget or contract line.
const QList<CellWrite> kMaterialCols = {cell(1, 8), cell(2, 1), cell(3, 2), cell(4, 3), cell(5, 4)};
// Issue and return lines: warehouse, both categories, 品名, 规格, 单位, the stock as 数量, the price.
const QList<CellWrite> kIssueLine = {cell(1, 7), cell(2, 8), cell(3, 1), cell(4, 2),
                                     cell(5, 3), cell(6, 4), cell(7, 6), cell(8, 5)};
const QList<CellWrite> kRentalLine = {cell(0, 1), cell(1, 2), cell(2, 3), cell(3, 4), onReturn(5, 6), cell(7, 7)};
// The stock query's and the site material query's condition boxes.
const QList<CellWrite> kStockQueryBoxes = {field(u"Cmb(0)"_s, 8), field(u"Cmb(3)"_s, 1), field(u"Cmb(1)"_s, 2),
                                           field(u"Cmb(2)"_s, 3), field(u"Cmb(4)"_s, 7)};
const QList<CellWrite> kSiteQueryBoxes = {field(u"Cmb(1)"_s, 8), field(u"Cmb(2)"_s, 1), field(u"Cmb(3)"_s, 2)};
// The lending window's line-entry fields.
const QList<CellWrite> kLendingFields = {field(u"Cmb(0)"_s, 2), field(u"Cmb(1)"_s, 3), field(u"Cmb(6)"_s, 4),
                                         field(u"Txt(2)"_s, 6), field(u"Txt(3)"_s, 8)};

} // namespace

const QList<PickerMode>& clSelectModes()
{
    using S = StockCondition;
    static const QList<PickerMode> modes = [] {
        HandOverRule transfer = lines(1, kMaterialCols + QList<CellWrite>{cell(6, 6), cell(7, 5)});
        transfer.warehouseBack = u"Txt(2)"_s;
        return QList<PickerMode>{
            // Plan lines (采购计划管理).
            {1, kPlanCols, S::Any, kPlan, lines(1, kMaterialCols + QList<CellWrite>{cell(7, 5)}, true)},
            // Receipt lines (建材入库登记): also the warehouse as 入库库房.
            {2, kReceiptCols, S::Any, kFull, lines(1, kMaterialCols + QList<CellWrite>{cell(7, 5), cell(9, 7)}, true)},
            // Direct-delivery lines (大材直进直出管理).
            {4, kReceiptCols, S::Any, kFull,
             lines(1, {cell(1, 7), cell(2, 8), cell(3, 1), cell(4, 2), cell(5, 3), cell(6, 4), cell(8, 5)}, true)},
            // Lending fields (借用登记), with the warehouse the item was listed from.
            {10, kLendingCols, S::Positive, kLending, fields(kLendingFields + QList<CellWrite>{field(u"Cmb(7)"_s, 7)})},
            // Stock query conditions (原材料库存查询).
            {30, kCatalogueCols, S::Any, kWithoutStock, fields(kStockQueryBoxes)},
            // Site material query conditions (工地材料综合查询).
            {33, kCatalogueCols, S::Any, kWithoutStock, fields(kSiteQueryBoxes)},
            // Issue lines (大材出库登记).
            {36, kIssueCols, S::Positive, kFull, lines(2, kIssueLine)},
            // Rental lines (租赁材料管理).
            {39, kRentalCols, S::Any, kFull, lines(1, kRentalLine)},
            // Budget lines (材料预算管理), 参与控制 "是".
            {40, kCatalogueCols, S::Any, kWithoutStock, lines(1, kMaterialCols + QList<CellWrite>{fixed(9, u"是"_s)}, true)},
            // Supply-contract lines (供销合同), the average price as 合同单价.
            {41, kCatalogueCols, S::Any, kWithoutStock, lines(1, kMaterialCols + QList<CellWrite>{cell(7, 5)})},
            // Return lines (材料退库登记).
            {43, kReceiptCols, S::Any, kFull, lines(2, kIssueLine)},
            // The usage chart's list of names (原材料使用直观图.MSF2).
            {45, kPlanCols, S::Any, kWithoutStock, {Kind::AppendLines, 0, {cell(1, 2)}, false, {}}},
            // Transfer lines (FrmDb), then its source warehouse.
            {46, kIssueCols, S::Positive, kFull, transfer},
        };
    }();
    return modes;
}

const QList<PickerMode>& batchNewModes()
{
    using S = StockCondition;
    // Five values into the columns of the same name; a line is blank while its 品名 is.
    const QList<CellWrite> fiveOfPlan = {cell(2, 1), cell(3, 2), cell(4, 3), cell(5, 4), cell(7, 5)};
    static const QList<PickerMode> modes = {
        {1, kPlanCols, S::Any, kPlan, lines(3, fiveOfPlan)},
        {2, kNewStockCols, S::Any, kNewReceipt, lines(3, fiveOfPlan)},
        {4, kNewStockCols, S::Any, kNewReceipt, lines(4, {cell(3, 1), cell(4, 2), cell(5, 3), cell(6, 4), cell(8, 5)})},
        {10, kLendingCols, S::Any, kLending, fields(kLendingFields)},
        {30, kCatalogueCols, S::Any, kWithoutStock, fields(kStockQueryBoxes)},
        {33, kCatalogueCols, S::Any, kWithoutStock, fields(kSiteQueryBoxes)},
        {36, kNewStockCols, S::NonZero, kNewIssue,
         lines(4, {cell(1, 7), cell(3, 1), cell(4, 2), cell(5, 3), cell(6, 4), cell(7, 6), cell(8, 5)})},
        // Its rows carry no warehouse: 库房名称 is written empty.
        {39, kRentalCols, S::Any, kNewRental,
         lines(1, {cell(0, 1), cell(1, 2), cell(2, 3), cell(3, 4), onReturn(5, 6), fixed(7, {})})},
        {40, kCatalogueCols, S::Any, kWithoutStock, lines(1, kMaterialCols)},
        {41, kCatalogueCols, S::Any, kWithoutStock, lines(1, kMaterialCols)},
    };
    return modes;
}

const PickerMode* findMode(const QList<PickerMode>& modes, int mode)
{
    const auto it = std::find_if(modes.begin(), modes.end(), [mode](const PickerMode& m) { return m.mode == mode; });
    return it == modes.end() ? nullptr : &*it;
}

QStringList classCategories(int categoryClass)
{
    static const QStringList all = {u"大材"_s, u"零星材料"_s, u"租赁材料"_s};
    if (categoryClass >= 1 && categoryClass <= 3)
        return {all[categoryClass - 1]};
    return all;
}

} // namespace yq::matpick
