#include "pickers/batch/material_modes.h"

#include <algorithm>

namespace yq::batch {

using namespace Qt::Literals::StringLiterals;

namespace {

MaterialWrite to(int column, const QString& control)
{
    return {column, control, -1};
}

// The stocktaking sheet 库存盘点管理.MSH: 品名, 规格, 单位, 数量 into its
// columns 1 to 4 (原数量); its line number and counted quantity stay.
const QList<MaterialWrite> kStocktakeLine = {
    {2, u"MSH"_s, 1}, {3, u"MSH"_s, 2}, {4, u"MSH"_s, 3}, {6, u"MSH"_s, 4}};

} // namespace

const QList<MaterialMode>& materialModes()
{
    using L = MaterialLayout;
    static const QList<MaterialMode> modes = {
        {7, L::Designed, {2, 3, 4, 5, 6}, true, false,
         {to(2, u"CmbBS(2)"_s), to(3, u"CmbBS(3)"_s), to(4, u"TxtBs(1)"_s), to(5, u"TxtBs(3)"_s), to(6, u"TxtBs(2)"_s)},
         {{u"材料报损管理"_s, u"CmdLoad(0)"_s}}},
        {8, L::Designed, {2, 3}, true, false, {to(2, u"CmbTj(3)"_s), to(3, u"CmbTj(4)"_s)},
         {{u"材料报损管理"_s, u"CmdLoad(1)"_s}}},
        {9, L::Designed, {2, 3, 4}, true, false, {to(2, u"CmbJG(2)"_s), to(3, u"CmbJG(3)"_s), to(4, u"CmbDw"_s)},
         {{u"供应商管理"_s, u"CmdLoad"_s}}},
        {13, L::Designed, {2, 3}, true, false, {to(2, u"Combo1(0)"_s), to(3, u"Combo1(1)"_s)},
         {{u"建材出库明细报表"_s, u"CmdLoad"_s}}},
        {14, L::Designed, {2, 3}, true, false, {to(2, u"Combo1(0)"_s), to(3, u"Combo1(1)"_s)},
         {{u"建材出库统计报表"_s, u"CmdLoad"_s}}},
        {15, L::Designed, {2}, true, false, {to(2, u"Combo1"_s)}, {{u"建材入库明细报表"_s, u"CmdLoad"_s}}},
        {16, L::Designed, {2}, true, false, {to(2, u"Combo1"_s)}, {{u"建材入库统计报表"_s, u"CmdLoad"_s}}},
        {18, L::Designed, {1, 2, 3}, true, false,
         {to(2, u"Combo1(0)"_s), to(3, u"Combo1(1)"_s), to(1, u"CmbLb"_s)}, {{u"建材退库明细报表"_s, u"CmdLoad"_s}}},
        {19, L::Designed, {1, 2, 3}, true, false,
         {to(2, u"Combo1(0)"_s), to(3, u"Combo1(1)"_s), to(1, u"CmbLb"_s)}, {{u"建材退库统计报表"_s, u"CmdLoad"_s}}},
        {28, L::Designed, {2}, true, false, {to(2, u"Combo1"_s)}, {{u"大材直进直出明细报表"_s, u"CmdLoad"_s}}},
        {29, L::Designed, {2}, true, false, {to(2, u"Combo1"_s)}, {{u"大材直进直出统计报表"_s, u"CmdLoad"_s}}},
        {31, L::NameRegister, {1, 2, 3}, true, false,
         {to(1, u"CmbSL(0)"_s), to(2, u"CmbSL(3)"_s), to(3, u"CmbSL(1)"_s)}, {{u"原材料参数设置"_s, u"CmdLoad"_s}}},
        {33, L::Designed, {2}, false, false, {to(2, u"Cmb(3)"_s)},
         {{u"材料预算执行情况查询"_s, u"CmdLoad"_s}, {u"FrmCLZhFx"_s, u"CmdLoad"_s}}},
        {38, L::Designed, {2, 3}, true, false, {to(2, u"cmb(3)"_s), to(3, u"cmb(4)"_s)},
         {{u"材料调拨查询"_s, u"CmdLoad"_s}}},
        {42, L::Designed, {2, 3, 4, 5, 6, 8}, true, true, kStocktakeLine, {{u"库存盘点管理"_s, u"CmdPl"_s}}},
    };
    return modes;
}

const MaterialMode* materialMode(int mode)
{
    const QList<MaterialMode>& modes = materialModes();
    const auto it = std::find_if(modes.begin(), modes.end(), [mode](const MaterialMode& m) { return m.mode == mode; });
    return it == modes.end() ? nullptr : &*it;
}

QStringList materialHeaders(MaterialLayout layout)
{
    if (layout == MaterialLayout::NameRegister)
        return {u"编号"_s, u"类别"_s, u"二级类"_s, u"品名"_s};
    return {u"编号"_s, u"二级类别"_s, u"品名"_s, u"规格"_s, u"单位"_s, u"单位平均价格"_s, u"数量"_s, u"库房名称"_s, u"类别"_s};
}

QStringList materialFields(MaterialLayout layout)
{
    if (layout == MaterialLayout::NameRegister)
        return {u"编号"_s, u"类别"_s, u"类别2"_s, u"品名"_s};
    return {u"编号"_s, u"类别2"_s, u"品名"_s, u"规格"_s, u"单位"_s, u"单位平均价格"_s, u"数量"_s, QString(), u"类别"_s};
}

QString materialNullText(MaterialLayout layout, int column)
{
    if (layout == MaterialLayout::Designed && (column == 5 || column == 6))
        return u"0"_s;
    return {};
}

} // namespace yq::batch
