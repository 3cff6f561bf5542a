#include "pickers/batch/person_modes.h"

#include <algorithm>

namespace yq::batch {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr auto E = PersonLayout::Employees;
constexpr auto C = PersonLayout::Codes;
constexpr auto S = PersonLayout::Sites;
constexpr auto T = PersonRule::FirstToText;
constexpr auto Att = PersonRule::AttendanceRows;
constexpr auto Staff = PersonRule::StaffRows;
constexpr auto Names = PersonRule::SiteNames;

} // namespace

const QList<PersonMode>& personModes()
{
    // mode, list, rule, {opening window, its button, the control filled}
    static const QList<PersonMode> modes = {
        {6, E, Att, {{u"员工考勤管理"_s, u"Cmd(2)"_s, u"MSH"_s}, {u"员工考勤管理"_s, u"Cmd(0)"_s, u"MSH"_s}}},
        {34, C, T, {{u"原材料参数设置"_s, u"cmdkf"_s, u"CmbSL(2)"_s}}},
        {35, S, T, {{u"员工考勤管理"_s, u"cmdgd(0)"_s, u"CmbKq(0)"_s}}},
        {36, S, T, {{u"员工考勤管理"_s, u"cmdgd(1)"_s, u"CmbHz(0)"_s}}},
        {37, S, T, {{u"员工考勤管理"_s, u"cmdgd(2)"_s, u"CmbDel(0)"_s}}},
        {38, S, T, {{u"员工考勤管理"_s, u"cmdgd(3)"_s, u"CmbDel(4)"_s}}},
        {40, S, T, {{u"采购计划管理"_s, u"cmdgd"_s, u"Cmb(0)"_s}}},
        {41, S, T, {{u"采购计划合并条件"_s, u"cmdgd"_s, u"Cmb(0)"_s}}},
        {42, S, T, {{u"原材料单据查询"_s, u"cmdgd"_s, u"cmb(2)"_s}}},
        {43, S, T, {{u"大材直进直出管理"_s, u"Cmbgd"_s, u"Cmb(0)"_s}}},
        {44, S, T, {{u"大材直进直出明细报表"_s, u"cmdgd"_s, u"CmbGd"_s}}},
        {45, S, T, {{u"大材直进直出统计报表"_s, u"cmdgd"_s, u"CmbGd"_s}}},
        {46, S, T, {{u"付款记录报表"_s, u"cmdgd"_s, u"Combo2"_s}}},
        {47, S, T, {{u"工地材料综合查询"_s, u"Cmdgd"_s, u"Cmb(0)"_s}}},
        {48, S, T, {{u"工资表查询"_s, u"cmdgd"_s, u"Cmb(9)"_s}}},
        {49, C, T, {{u"工资表查询"_s, u"CmdKf"_s, u"Cmb(8)"_s}}},
        {50, S, T, {{u"固定资产管理"_s, u"cmdgd(0)"_s, u"CmbZC(5)"_s}}},
        {51, S, T, {{u"固定资产管理"_s, u"cmdgd(1)"_s, u"CmbZJ(0)"_s}}},
        {52, S, T, {{u"固定资产管理"_s, u"cmdgd(2)"_s, u"CmbTj(0)"_s}}},
        {53, S, T, {{u"FrmGysfk"_s, u"cmdgd(0)"_s, u"CmbFK(4)"_s}, {u"供应商管理"_s, u"cmdgd(0)"_s, u"CmbFK(4)"_s}}},
        {54, S, T, {{u"FrmGysJS"_s, u"cmdgd(1)"_s, u"CmbJS(3)"_s}, {u"供应商管理"_s, u"cmdgd(1)"_s, u"CmbJS(3)"_s}}},
        {55, S, T, {{u"工资表登记"_s, u"cmdgd"_s, u"Cmb(3)"_s}}},
        {56, S, T, {{u"工资结算"_s, u"CmdLoad2"_s, u"Cmb(0)"_s}}},
        {57, S, T, {{u"建材入库明细报表"_s, u"cmdgd"_s, u"CmbGd"_s}}},
        {58, S, T, {{u"建材入库统计报表"_s, u"cmdgd"_s, u"CmbGd"_s}}},
        {61, S, T, {{u"结算查询"_s, u"cmdgd"_s, u"Cmb(0)"_s}}},
        {62, S, T, {{u"FrmJk"_s, u"cmdgd(0)"_s, u"CmbJK(4)"_s}, {u"借款还款管理"_s, u"cmdgd(0)"_s, u"CmbJK(4)"_s}}},
        {63, S, T, {{u"FrmHk"_s, u"cmdgd(0)"_s, u"CmbJK(4)"_s}, {u"借款还款管理"_s, u"cmdgd(1)"_s, u"CmbHK(4)"_s}}},
        {64, S, T, {{u"借款还款管理"_s, u"cmdgd(2)"_s, u"CmbTj(4)"_s}}},
        {65, S, T, {{u"借用查询"_s, u"cmdgd"_s, u"Cmb(0)"_s}}},
        {66, S, T, {{u"借用登记"_s, u"cmdgd"_s, u"Cmb(3)"_s}}},
        {73, S, T, {{u"其它支出登记"_s, u"cmdgd"_s, u"Cmb"_s}}},
        {74, S, T, {{u"其它支出明细报表"_s, u"cmdgd"_s, u"cmb(0)"_s}}},
        {75, S, T, {{u"入帐登记"_s, u"cmdgd"_s, u"Cmb"_s}}},
        {76, S, T, {{u"施工日志对话框"_s, u"cmdgd"_s, u"CmbGd"_s}}},
        {77, S, T, {{u"现金管理"_s, u"cmdgd(0)"_s, u"CmbGdName"_s}}},
        {78, S, T, {{u"现金管理"_s, u"cmdgd(1)"_s, u"CmbGd"_s}}},
        {79, S, T, {{u"银行帐管理"_s, u"cmdgd"_s, u"CmbCQK(2)"_s}}},
        {80, C, T, {{u"原材料库存查询"_s, u"cmdgd"_s, u"Cmb(4)"_s}}},
        {81, S, T, {{u"运输登记"_s, u"cmdgd"_s, u"Cmb(2)"_s}}},
        {82, S, T, {{u"租赁材料管理"_s, u"cmdgd(0)"_s, u"Cmb(0)"_s}}},
        {83, S, T, {{u"建材入库登记"_s, u"cmdgd"_s, u"Cmb(0)"_s}}},
        {87, S, T, {{u"材料报损管理"_s, u"cmdgd(0)"_s, u"CmbBS(0)"_s}}},
        {88, S, T, {{u"材料报损管理"_s, u"cmdgd(1)"_s, u"CmbTj(0)"_s}}},
        {94, C, T, {{u"借用登记"_s, u"Cmbkf"_s, u"Cmb(7)"_s}}},
        {95, C, T, {{u"材料报损管理"_s, u"cmdkf"_s, u"CmbBS(5)"_s}}},
        {96, C, T, {{u"库存盘点管理"_s, u"Cmdkf"_s, u"CmbPD(2)"_s}}},
        {97, C, T, {{u"FrmDb"_s, u"Cmdkf(0)"_s, u"Txt(2)"_s}}},
        {98, C, T, {{u"FrmDb"_s, u"Cmdkf(1)"_s, u"Txt(4)"_s}}},
        {99, S, T, {{u"FrmDb"_s, u"Cmdgd(0)"_s, u"Txt(3)"_s}}},
        {100, S, T, {{u"FrmDb"_s, u"Cmdgd(1)"_s, u"Txt(5)"_s}}},
        {101, S, T, {{u"材料调拨查询"_s, u"cmdgd(0)"_s, u"cmb(2)"_s}}},
        {102, S, T, {{u"材料调拨查询"_s, u"cmdgd(1)"_s, u"cmb(6)"_s}}},
        {103, C, T, {{u"材料调拨查询"_s, u"cmdkf(0)"_s, u"cmb(1)"_s}}},
        {104, C, T, {{u"材料调拨查询"_s, u"cmdkf(1)"_s, u"cmb(5)"_s}}},
        {106, S, T, {{u"施工日志管理"_s, u"cmdgd(0)"_s, u"CmbGd"_s}}},
        {107, S, T, {{u"施工日志管理"_s, u"cmdgd(1)"_s, u"CmbRz(0)"_s}}},
        {108, S, T, {{u"租赁机械设备管理"_s, u"cmdgd(0)"_s, u"Cmb(0)"_s}}},
        {109, S, T, {{u"租赁设备明细报表"_s, u"cmdgd"_s, u"CmbGd"_s}}},
        {110, S, T, {{u"员工工资结算报表"_s, u"cmd(0)"_s, u"cmb(0)"_s}}},
        {111, S, T, {{u"运力明细报表"_s, u"cmd(0)"_s, u"cmb(0)"_s}}},
        {112, S, T, {{u"借款还款明细报表"_s, u"cmd(0)"_s, u"cmb(0)"_s}}},
        {113, S, T, {{u"罚款单"_s, u"CmdLoad2"_s, u"Cmbfind(0)"_s}}},
        {114, S, T, {{u"罚款单"_s, u"cmdLoad"_s, u"Cmb(0)"_s}}},
        {115, S, T, {{u"罚款明细报表"_s, u"cmdgd"_s, u"cmb(0)"_s}}},
        {116, S, T, {{u"frmDwWl"_s, u"cmdgd"_s, u"CmbTj(2)"_s}}},
        {117, S, T, {{u"材料预算管理"_s, u"cmdgd"_s, u"Cmb(0)"_s}}},
        {118, S, T, {{u"材料预算执行情况查询"_s, u"cmdgd"_s, u"Cmb(0)"_s}}},
        {119, S, T, {{u"供销合同"_s, u"cmdgd"_s, u"Cmb(1)"_s}}},
        {120, S, T, {{u"工程合同"_s, u"cmdgd"_s, u"Cmb(1)"_s}}},
        {121, S, T, {{u"导入"_s, u"Cmdgd"_s, u"Cmb(0)"_s}}},
        {122, S, T, {{u"其它支出统计报表"_s, u"cmdgd"_s, u"cmb(0)"_s}}},
        {123, S, T, {{u"现金日记账明细报表"_s, u"cmdgd"_s, u"cmb(0)"_s}}},
        {124, S, T, {{u"银行日记账明细报表"_s, u"cmdgd"_s, u"cmb(0)"_s}}},
        {125, S, T, {{u"FrmBzkq"_s, u"cmdgd"_s, u"Txt(5)"_s}}},
        {126, S, T, {{u"FrmShJb"_s, u"cmdgd"_s, u"Cmbgd"_s}}},
        {127, S, T, {{u"FrmJk"_s, u"CmdLoad2"_s, u"Cmbfind(0)"_s}}},
        {128, S, T, {{u"FrmHk"_s, u"Cmdload2"_s, u"Cmbfind(0)"_s}}},
        {129, S, T, {{u"员工登记"_s, u"CmdLoad2"_s, u"TxtYG(9)"_s}}},
        {130, S, T, {{u"FrmAQ"_s, u"CmdLoad2"_s, u"TxtAq(1)"_s}, {u"FrmAqGd"_s, u"CmdLoad2"_s, u"TxtAq(1)"_s}, {u"FrmZLGd"_s, u"CmdLoad2"_s, u"TxtAq(1)"_s}}},
        {131, S, T, {{u"FrmZl"_s, u"CmdLoad2"_s, u"TxtAq(1)"_s}}},
        {132, S, T, {{u"FrmAZHY"_s, u"CmdLoad2"_s, u"TxtAq(1)"_s}, {u"FrmAZHyGd"_s, u"CmdLoad2"_s, u"TxtAq(1)"_s}}},
        {133, S, T, {{u"FrmGz"_s, u"Cmdgd"_s, u"Cmb(1)"_s}}},
        {136, S, T, {{u"FrmJdGl"_s, u"CmdLoad2"_s, u"Cmbfind(0)"_s}}},
        {137, S, T, {{u"FrmGzCopy"_s, u"cmdgd"_s, u"Cmb(0)"_s}}},
        {138, S, T, {{u"银行帐管理"_s, u"cmdgd2"_s, u"CmbGd"_s}}},
        {139, S, T, {{u"FrmCLZhFx"_s, u"Cmdgd"_s, u"Cmb(0)"_s}}},
        {140, S, T, {{u"FrmNewXcgl"_s, u"cmdgd"_s, u"Cmbfind"_s}, {u"FrmOA"_s, u"cmdgd"_s, u"Cmbfind"_s}}},
        {141, S, T, {{u"FrmFkjdsz"_s, u"CmdLoad2"_s, u"Txt(1)"_s}}},
        {142, S, T, {{u"FrmFkjdsz"_s, u"Command1"_s, u"Cmbfind(0)"_s}}},
        {143, S, T, {{u"FrmFkjdSjtb"_s, u"Command1"_s, u"Cmbfind(0)"_s}}},
        {144, S, T, {{u"FrmFileSz"_s, u"CmdLoad2"_s, u"CmbGd"_s}}},
        {145, S, T, {{u"银行帐管理"_s, u"CmdLoad2(0)"_s, u"Cmbfind(0)"_s}}},
        {146, S, T, {{u"FrmJhReport"_s, u"cmdgd"_s, u"Cmb(0)"_s}}},
        {147, E, Staff, {{u"FrmJcSz"_s, u"Cmd(2)"_s, u"MSH"_s}}},
        {148, S, T, {{u"FrmJcSz"_s, u"cmdgd(0)"_s, u"Cmb"_s}}},
        {149, S, T, {{u"FrmJcSz"_s, u"cmdgd(1)"_s, u"Cmbfind(0)"_s}}},
        {150, S, T, {{u"FrmJcQrd"_s, u"cmdgd"_s, u"Cmb(0)"_s}}},
        {151, S, Names, {{u"FrmSjZx"_s, u"CmdLoad"_s, u"TxtPl(2)"_s}}},
    };
    return modes;
}

const PersonMode* personMode(int mode)
{
    const QList<PersonMode>& modes = personModes();
    const auto it = std::find_if(modes.begin(), modes.end(), [mode](const PersonMode& m) { return m.mode == mode; });
    return it == modes.end() ? nullptr : &*it;
}

PersonLayout personLayout(int mode)
{
    if (const PersonMode* m = personMode(mode))
        return m->layout;
    return mode >= 89 && mode <= 93 ? PersonLayout::Codes : PersonLayout::Sites;
}

} // namespace yq::batch
