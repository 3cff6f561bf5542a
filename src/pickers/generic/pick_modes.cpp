#include "pickers/generic/pick_modes.h"

namespace yq::pickers {

namespace {

// The lists, in the order of pickLists().
enum ListId {
    Banks, MaterialSuppliers, AssetSuppliers, SuppliersWithBank, Sites, RentalSuppliers, Projects, Parties,
    TransportSuppliers, BudgetsOfSite, SuppliersWithContacts, PartiesWithContacts, Settlements, Plans,
    SupplyContracts, PriceListSuppliers, ApprovedPlansOfSite, ApprovedBudgetsOfSite, ReceiptsOfSite, Milestones,
    Initiations, Users, OpenSupplyContractsOfSupplier, EquipmentRentals, MaterialRentals, OpenEngContracts,
    EngContractsInForce, ListCount
};

PickLayout layout(const char* format, int columns, QList<int> widths)
{
    return {QString::fromUtf8(format), columns, std::move(widths)};
}

PickList supplierKind(const char* name, const char* kindPattern)
{
    PickList l{QString::fromUtf8(name), layout("^编号|<供应商名称", 2, {1000, 6650}),
               QStringLiteral("select 编号,供应商名称 from 原材料供应商"), QStringLiteral("类别 like ?"),
               CallerValue::None, {}, false, {QStringLiteral("供应商名称")}};
    l.conditionArgs = {QString::fromLatin1(kindPattern)};
    return l;
}

PickList rentalContracts(const char* name, const char* type)
{
    PickList l{QString::fromUtf8(name), layout("^序号|^合同编号|<乙方|<工地名称", 4, {800, 2000, 2300, 2300}),
               QStringLiteral("select distinct 编号,乙方,工地名称 from 供销合同表"),
               QStringLiteral("合同类型=? and 状态=1 and 结算标志=0"), CallerValue::None, QStringLiteral("工地名称"),
               true, {QStringLiteral("编号"), QStringLiteral("乙方")}};
    l.conditionArgs = {QString::fromUtf8(type)};
    return l;
}

PickList engContracts(const char* name, const char* condition)
{
    PickList l{QString::fromUtf8(name), layout("^序号|^合同编号|<乙方|<工地名称", 4, {800, 2000, 2300, 2300}),
               QStringLiteral("select a.编号,b.分包商名称,a.工程名称 from 合同表 a,分包商 b"),
               QString::fromUtf8(condition), CallerValue::None, QStringLiteral("a.工程名称"), true,
               {QStringLiteral("a.编号"), QStringLiteral("b.分包商名称")}};
    l.distinctWhenFiltered = true;
    return l;
}

QList<PickList> buildLists()
{
    QList<PickList> l(ListCount);
    l[Banks] = {"bank accounts", layout("^编号|<银行帐号|<银行名称", 3, {1000, 3500, 3200}),
                "select 编号,帐户,开户行 from 银行帐户", {}, CallerValue::None, {}, false, {"开户行", "帐户"}};
    l[MaterialSuppliers] = supplierKind("material suppliers", "1___");
    l[AssetSuppliers] = supplierKind("fixed-asset suppliers", "_1__");
    l[RentalSuppliers] = supplierKind("rental suppliers", "__1_");
    l[TransportSuppliers] = supplierKind("transport suppliers", "___1");
    l[SuppliersWithBank] = {"suppliers with their bank",
                            layout("^编号|<供应商名称|<银行|<银行账号", 4, {1000, 3000, 2000, 2000}),
                            "select 编号,供应商名称,银行,银行帐号 from 原材料供应商", {}, CallerValue::None, {}, false,
                            {"供应商名称"}};
    l[Sites] = {"sites in scope", layout("^编号|<工地项目名称", 2, {1000, 6650}),
                "select 工地编号,工地名称 from 工地名称", {}, CallerValue::None, "工地名称", false, {"工地名称"}};
    l[Projects] = {"projects in use", layout("^编号|<工程项目名称", 2, {1000, 6650}),
                   "select 工程项目编号,工程项目名称 from 工程项目表", "完结标志=1", CallerValue::None, {}, false,
                   {"工程项目名称"}};
    l[Parties] = {"contract parties", layout("^编号|<分包商名称", 2, {1000, 6650}), "select 编号,分包商名称 from 分包商",
                  {}, CallerValue::None, {}, false, {"分包商名称"}};
    l[BudgetsOfSite] = {"approved budgets of the caller's site", layout("^预算编号|<预算名称", 2, {2500, 3500}),
                        "select distinct 编号,预算名称 from 材料预算表",
                        "编号 in (select 计划编号 from 采购计划审核表 where 状态=1) and 工地名称=?",
                        CallerValue::AsGiven, "工地名称", false, {"预算名称"},
                        layout("^预算编号|<预算名称", 2, {3000, 4000})};
    l[SuppliersWithContacts] = {
        "suppliers with address and contacts",
        layout("^编号|<供应商名称|^地址|^邮编|^电话|^法人|^法人职务", 7, {800, 1800, 1800, 1000, 1500, 1200, 1000}),
        "select distinct 编号,供应商名称,地址,邮政编号,电话,姓名,法人职务 from 原材料供应商", {}, CallerValue::None, {},
        false, {"供应商名称"}};
    l[PartiesWithContacts] = {
        "contract parties with address and contacts",
        layout("^编号|<合同主体名称|^地址|^邮编|^电话|^法人|^法人职务", 7, {800, 1800, 1800, 1000, 1500, 1200, 1000}),
        "select distinct 编号,分包商名称,地址,邮政编号,电话,法人代表,法人职务 from 分包商", {}, CallerValue::None, {},
        false, {"分包商名称"}};
    l[Settlements] = {"engineering contract settlements", layout("^合同编号|<工地名称|^乙方名称", 3, {2500, 3500, 3200}),
                      "select distinct 合同编号,工地名称,姓名 from 合同结算表", {}, CallerValue::None, {}, false,
                      {"合同编号", "姓名", "工地名称"}};
    l[Plans] = {"purchase plans in scope", layout("^计划编号|<计划名称|<工地名称", 3, {2000, 3000, 2700}),
                "select distinct 编号,计划名称,工地名称 from 采购计划表", {}, CallerValue::None, "工地名称", false,
                {"编号", "计划名称", "工地名称"}};
    l[SupplyContracts] = {"supply contracts in scope", layout("^编号|<乙方|<工地名称", 3, {2000, 3000, 2700}),
                          "select distinct 编号,乙方,工地名称 from 供销合同表", {}, CallerValue::None, "工地名称", false,
                          {"编号", "乙方", "工地名称"}};
    l[PriceListSuppliers] = {"suppliers of the price list", layout("^序号|<供应商名称", 2, {1000, 6650}),
                             "select distinct 供应商名称 from 材料价格表", {}, CallerValue::None, {}, true,
                             {"供应商名称"}};
    l[ApprovedPlansOfSite] = {"approved plans of a site", layout(" ^序号|^编号|<计划名称", 3, {650, 2000, 5000}),
                              "select distinct 编号,计划名称 from 采购计划表",
                              "工地名称=? and 编号 in (select 计划编号 from 采购计划审核表 where 状态=1)",
                              CallerValue::Trimmed, {}, true, {"编号", "计划名称"}};
    l[ApprovedBudgetsOfSite] = {"approved budgets of a site", layout(" ^序号|^编号|<预算名称", 3, {650, 2000, 5000}),
                                "select distinct 编号,预算名称 from 材料预算表",
                                "工地名称=? and 编号 in (select 计划编号 from 采购计划审核表 where 状态=1)",
                                CallerValue::Trimmed, {}, true, {"编号", "预算名称"}};
    l[ReceiptsOfSite] = {"receipt notes in force of a site", layout(" ^序号|^编号|<供应商名称", 3, {650, 2000, 5000}),
                         "select distinct 编号,姓名 from 材料入库表", "工地名称=? and 状态=1", CallerValue::Trimmed, {},
                         true, {"编号", "姓名"}};
    l[Milestones] = {"reached payment milestones of a contract",
                     layout(" ^序号|^付款进度编号|<进度名称|<付款比例", 4, {650, 1500, 2500, 2000}),
                     "select distinct 编号,进度名称,付款比例 from 付款进度表", "合同编号=? and 完成标志=1",
                     CallerValue::Trimmed, {}, true, {"编号", "进度名称"}};
    l[Initiations] = {"project initiations in scope", layout(" ^序号|^编号|<项目名称", 3, {800, 2000, 3500}),
                      "select distinct 编号,工地名称 from 立项表", {}, CallerValue::None, "工地名称", true, {"工地名称"},
                      layout(" ^序号|^编号|<项目名称", 4, {650, 1500, 2500})};
    l[Users] = {"users", layout(" ^序号|^编号|<用户名称", 4, {650, 1500, 2500}),
                "select distinct PersonID,PersonName from 用户表", {}, CallerValue::None, {}, true, {"PersonName"}};
    l[OpenSupplyContractsOfSupplier] = {
        "open supply contracts of a supplier", layout("^序号|^合同编号|<乙方|<工地名称", 4, {800, 2000, 2300, 2300}),
        "select distinct 编号,乙方,工地名称 from 供销合同表", "乙方=? and 状态=1 and 结算标志=0", CallerValue::Trimmed, {},
        true, {"编号"}};
    l[EquipmentRentals] = rentalContracts("open equipment-rental contracts", "设备租赁合同");
    l[MaterialRentals] = rentalContracts("open material-rental contracts", "材料租赁合同");
    l[OpenEngContracts] = engContracts("open engineering contracts", "a.乙方编号=b.编号 and a.状态=1 and a.结算标志=1");
    l[EngContractsInForce] = engContracts("engineering contracts in force", "a.乙方编号=b.编号 and a.状态=1");
    return l;
}

using F = PickField;

PickMode mode(int number, int list, QList<std::pair<PickField, int>> returns = {{F::R1, 1}},
              std::optional<PickAdd> add = std::nullopt)
{
    PickMode m;
    m.mode = number;
    m.list = list;
    m.returns = std::move(returns);
    m.add = std::move(add);
    return m;
}

// The five details of a party go into five text boxes in a row.
PickMode fillsParty(int number, int list, const char* nameBox, int firstBox, std::optional<PickAdd> add = {})
{
    PickMode m = mode(number, list, {}, std::move(add));
    m.fills.append({QString::fromUtf8(nameBox), 1});
    for (int i = 0; i < 5; ++i)
        m.fills.append({QStringLiteral("Txt(%1)").arg(firstBox + i), 2 + i});
    return m;
}

QList<PickMode> buildModes()
{
    const PickAdd bank{"银行帐户信息管理", "银行帐管理", "您没有添加银行账户的权限!"};
    const PickAdd supplier{"供应商信息管理", "供应商管理", "您没有添加供应商的权限!"};
    const PickAdd site{"工地参数设置", "gdcs", "您没有添加工地的权限!"};
    QList<PickMode> m;
    m << mode(0, Banks, {{F::R2, 1}, {F::R1, 2}}, bank);
    m << mode(1, MaterialSuppliers, {{F::R1, 1}}, supplier);
    m << mode(3, SuppliersWithBank, {{F::R1, 1}, {F::Bank, 2}, {F::BankNo, 3}});
    m << mode(4, Sites, {{F::R1, 1}}, site);
    m << mode(5, MaterialSuppliers, {{F::R1, 1}}, supplier) << mode(6, MaterialSuppliers, {{F::R1, 1}}, supplier);
    m << mode(7, MaterialSuppliers) << mode(8, MaterialSuppliers) << mode(9, AssetSuppliers);
    m << mode(13, RentalSuppliers, {{F::R1, 1}}, supplier);
    m << mode(14, Projects) << mode(15, Parties);
    m << mode(16, TransportSuppliers, {{F::R1, 1}}, supplier);
    m << mode(18, BudgetsOfSite, {{F::R1, 0}});
    m << fillsParty(19, SuppliersWithContacts, "Cmb(3)", 6, supplier);
    m << fillsParty(20, PartiesWithContacts, "Cmb(2)", 1);
    m << fillsParty(21, PartiesWithContacts, "Cmb(2)", 8);
    m << fillsParty(22, PartiesWithContacts, "Cmb(3)", 13);
    PickMode plans = mode(25, Plans, {});
    plans.fills = {{QStringLiteral("Cmb(6)"), 0}};
    PickMode contracts = mode(26, SupplyContracts, {});
    contracts.fills = {{QStringLiteral("Cmb(7)"), 0}};
    m << plans << contracts;
    m << mode(27, Settlements, {{F::R1, 0}}) << mode(28, Settlements, {{F::R1, 0}});
    m << mode(29, BudgetsOfSite, {{F::R1, 0}, {F::R2, 1}});
    m << mode(30, PriceListSuppliers) << mode(31, Parties);
    PickMode supplierNames = mode(32, SuppliersWithBank);
    supplierNames.filteredLayout = layout("^编号|<供应商名称", 2, {1000, 6650});
    m << supplierNames;
    for (int n : {33, 34, 35, 36})
        m << mode(n, Sites);
    for (int n : {37, 38, 39, 40})
        m << mode(n, Projects);
    m << mode(41, ApprovedPlansOfSite) << mode(42, ApprovedBudgetsOfSite) << mode(43, ReceiptsOfSite);
    for (const auto& [n, box] : {std::pair{44, "CmbFK(3)"}, std::pair{45, "CmbFK(5)"}}) {
        PickMode ms = mode(n, Milestones, {});
        ms.fills = {{QString::fromUtf8(box), 1}, {QStringLiteral("TxtFK(10)"), 2}, {QStringLiteral("TxtFK(11)"), 3}};
        m << ms;
    }
    m << mode(46, Initiations, {{F::R1, 2}}) << mode(47, Users, {{F::R1, 2}});
    m << mode(48, OpenSupplyContractsOfSupplier) << mode(49, OpenSupplyContractsOfSupplier);
    m << mode(50, EquipmentRentals, {{F::R1, 1}, {F::R2, 2}}) << mode(51, MaterialRentals, {{F::R1, 1}, {F::R2, 2}});
    for (int n : {52, 53, 54, 56})
        m << mode(n, OpenEngContracts, {{F::R1, 1}, {F::R2, 2}, {F::R3, 3}});
    m << mode(55, EngContractsInForce, {{F::R1, 1}, {F::R2, 2}, {F::R3, 3}});
    m << mode(57, Sites);
    std::sort(m.begin(), m.end(), [](const PickMode& a, const PickMode& b) { return a.mode < b.mode; });
    return m;
}

} // namespace

const QList<PickList>& pickLists()
{
    static const QList<PickList> lists = buildLists();
    return lists;
}

const QList<PickMode>& pickModes()
{
    static const QList<PickMode> modes = buildModes();
    return modes;
}

const PickMode* pickMode(int number)
{
    for (const PickMode& m : pickModes())
        if (m.mode == number)
            return &m;
    return nullptr;
}

} // namespace yq::pickers
