#include "pickers/line_import/import_codes.h"

namespace yq::pickers {

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

const QList<int> kMaterialWidths = {800, 1500, 1600, 2000, 2000, 1500, 1800, 1800, 1800};
const QList<int> kRemainderWidths = {800, 1500, 1600, 2000, 2000, 1500, 1800, 1800, 1800, 1800};

ListLayout budgetList()
{
    return {u("^序号|^类别|^二级类别|^品名|^规格|^单位|^预算数量|^单价|^金额"), kMaterialWidths};
}

ListLayout planList()
{
    return {u("^序号|^类别|^二级类别|^品名|^规格|^单位|^计划数量|^单价|^金额"), kMaterialWidths};
}

ListLayout planRemainderList()
{
    return {u("^序号|^类别|^二级类别|^品名|^规格|^单位|^剩余数量|^单价|^金额|^计划数量"), kRemainderWidths};
}

ListLayout contractRemainderList()
{
    return {u("^序号|^类别|^二级类别|^品名|^规格|^单位|^剩余数量|^单价|^金额|^合同数量"), kRemainderWidths};
}

ListLayout receiptList()
{
    return {u("^序号|^库房名称|^类别|^二级类别|^品名|^规格|^单位|^数量|^单价|^金额"), kRemainderWidths};
}

ListLayout contractItemList()
{
    return {u("^序号|<计量计价项目名称|^单位|^单价|^本期数量"), {500, 2000, 1000, 1800, 1800}};
}

ListLayout planHeaderList()
{
    return {u("^序号|^计划编号|^计划日期|^计划名称|^工地名称|^计划人|^备注"), {800, 1500, 1600, 2000, 2000, 1500, 1800}};
}

ListLayout engContractList()
{
    return {u("^序号|编号|^合同名称|^工地名称|^工程概述|^施工地址|^开始日期|^结束日期|^签订日期|^备注|^质保金|^付款限额"),
            {500, 2000, 2200, 2200, 1500, 1800, 1600, 2200, 1500, 1800, 1600, 2200}};
}

// Column 0 holds the purchase number itself, which the double-click takes.
ListLayout fixedAssetList()
{
    return {u("序号|^资产编号|^购置日期|^资产名称|^规格型号|^单位|^数量|^采购金额|^累计折旧额"),
            {1200, 1500, 1600, 1500, 1500, 2000, 2000, 800, 2000},
            false};
}

// List columns first … last into target columns starting at `to`.
QList<std::pair<int, int>> shifted(int first, int last, int to)
{
    QList<std::pair<int, int>> map;
    for (int c = first; c <= last; ++c)
        map.append({c, to + c - first});
    return map;
}

// A code that copies lines into a document of the caller's site.
ImportCode lineCode(int code, const char* caption, SourceKind source, Preset preset, int pickMode, int filters,
                    ListLayout list, QList<std::pair<int, int>> map)
{
    ImportCode c;
    c.code = code;
    c.caption = u(caption);
    c.source = source;
    c.preset = preset;
    c.needsSite = true;
    c.pickMode = pickMode;
    c.filters = filters;
    c.list = std::move(list);
    c.columnMap = std::move(map);
    return c;
}

ImportCode budgetCode(int code, Preset preset, int filters, QList<std::pair<int, int>> map, bool setsNumber)
{
    ImportCode c = lineCode(code, "预算导入", SourceKind::BudgetLines, preset, 42, filters, budgetList(), std::move(map));
    c.setsSourceNumber = setsNumber;
    return c;
}

ImportCode planRemainderCode(int code, SourceKind source, int pickMode, NumberList numbers,
                             QList<std::pair<int, int>> map)
{
    ImportCode c = lineCode(code, "计划导入", source, Preset::Remainder, pickMode, ByKeyword, planRemainderList(),
                            std::move(map));
    c.numberList = numbers;
    c.setsSourceNumber = true;
    return c;
}

ImportCode contractRemainderCode(int code, int pickMode, NumberList numbers, QList<std::pair<int, int>> map)
{
    ImportCode c = lineCode(code, "采购合同导入", SourceKind::ContractRemainder, Preset::Remainder, pickMode, ByKeyword,
                            contractRemainderList(), std::move(map));
    c.siteHoldsSupplier = true;
    c.numberList = numbers;
    c.setsSourceNumber = true;
    return c;
}

// Codes that pick a whole document: no site check, no lines.
ImportCode documentCode(int code, const char* caption, SourceKind source, ListLayout list, Handback handback,
                        int numberColumn)
{
    ImportCode c;
    c.code = code;
    c.caption = u(caption);
    c.source = source;
    c.preset = source == SourceKind::PlanHeaders ? Preset::PlanHeader : Preset::Invoice;
    c.filters = source == SourceKind::PlanHeaders ? ByDates : 0;
    c.list = std::move(list);
    c.handback = handback;
    c.numberColumn = numberColumn;
    return c;
}

ImportCode contractPick(int code, const char* caption)
{
    return documentCode(code, caption, SourceKind::EngContracts, engContractList(), Handback::ReplaceNumber, 1);
}

ImportCode assetPick(int code)
{
    return documentCode(code, "固定资产单选取", SourceKind::FixedAssets, fixedAssetList(), Handback::ReplaceNumber, 0);
}

ImportCode planPick(int code)
{
    return documentCode(code, "", SourceKind::PlanHeaders, planHeaderList(), Handback::AppendNumber, 1);
}

QList<ImportCode> buildCodes()
{
    // Code 1 leaves the amount to the plan, which works it out itself. The
    // rental grid (15) has no row-number column: 二级类别 … 单位 go into 0 … 3,
    // the quantity into 数量 and the price into 日租金.
    ImportCode rental = planRemainderCode(15, SourceKind::RentalRemainder, 0, NumberList::ApprovedRentalPlans,
                                          {{2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 6}});
    rental.targetNumbersRows = false;
    return {
        budgetCode(1, Preset::Fuzzy, ByCategory | ByKeyword, shifted(1, 7, 1), false),
        budgetCode(2, Preset::Budget, ByCategory | ByName, shifted(1, 8, 1), false),
        lineCode(3, "计划导入", SourceKind::PlanLines, Preset::Budget, 41, ByCategory | ByName, planList(),
                 shifted(1, 8, 1)),
        contractPick(4, "总包合同选取"),
        contractPick(5, "分包合同"),
        assetPick(6),
        contractPick(7, "总包合同选取"),
        contractPick(8, "分包合同"),
        assetPick(9),
        planPick(10),
        planRemainderCode(11, SourceKind::PlanRemainder, 41, NumberList::ApprovedPlans, shifted(1, 8, 1)),
        planRemainderCode(12, SourceKind::PlanRemainder, 41, NumberList::ApprovedPlans, shifted(1, 8, 2)),
        budgetCode(13, Preset::Budget, ByCategory | ByName, shifted(1, 8, 1), true),
        budgetCode(14, Preset::Budget, ByCategory | ByName, shifted(1, 8, 2), true),
        rental,
        lineCode(16, "合同明细导入", SourceKind::ContractItems, Preset::ContractLine, 0, 0, contractItemList(),
                 shifted(1, 4, 1)),
        planPick(17),
        lineCode(18, "入库导入", SourceKind::ReceiptLines, Preset::Fuzzy, 43, ByCategory | ByKeyword, receiptList(),
                 shifted(1, 9, 1)),
        contractRemainderCode(19, 48, NumberList::SupplierContracts, shifted(1, 8, 2)),
        contractRemainderCode(20, 49, NumberList::SupplierOpenContracts, shifted(1, 8, 1)),
    };
}

} // namespace

const QList<ImportCode>& importCodes()
{
    static const QList<ImportCode> codes = buildCodes();
    return codes;
}

const ImportCode* importCode(int code)
{
    const QList<ImportCode>& codes = importCodes();
    return code >= 1 && code <= codes.size() ? &codes[code - 1] : nullptr;
}

int invoiceImportCode(const QString& documentType, bool queryWindow)
{
    const QString type = documentType.trimmed();
    int code = 0;
    if (type == u("总包合同"))
        code = 4;
    else if (type == u("分包合同"))
        code = 5;
    else if (type == u("固定资产"))
        code = 6;
    return code && queryWindow ? code + 3 : code;
}

} // namespace yq::pickers
