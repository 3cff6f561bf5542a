#include "materials/returns/return_window.h"

#include "materials/returns/return_store.h"
#include "ui/window_registry.h"

namespace yq::returns {

const issues::IssueWindowVariant& returnEntryVariant()
{
    static const issues::IssueWindowVariant v = [] {
        issues::IssueWindowVariant r;
        r.name = QStringLiteral("材料退库登记");
        r.caption = QStringLiteral("材料退库登记");
        r.title = QStringLiteral("材料退库单");
        r.lineSources = true;
        r.history = false;
        r.checks = returnCheckRules();
        r.notes = {QStringLiteral("注：1、当添加一笔出库单时，系统将自动显示该种材料的最多可出库数量，并显示在总量中。"),
                   QStringLiteral("2、如果是远程访问，建议不要使用批量选取功能，直接在列表中填写。")};
        r.store = &returnStore();
        r.captions.number = QStringLiteral("退库单号：");
        r.captions.date = QStringLiteral("退库日期：");
        r.captions.unit = QStringLiteral("退料部门");
        r.captions.picker = QStringLiteral("退料人");
        r.listFormat = QStringLiteral("^序号|^退库单号|^工地名称|^退料部门|^退库日期|^退料人|^制单人|^备注|^进度标志");
        r.listHint = QStringLiteral("注意：用鼠标双击想要查看的入库单，系统将自动显示该入库单的明细");
        r.receiptImport = false;
        r.queryCode = 23;
        r.batchMode = 43;
        r.report = kReturnReport;
        r.printQuestion = QStringLiteral("是否打印退库单");
        r.lineRules.priceOnlyIntoEmpty = true;
        r.lineRules.amountFollowsTyping = true;
        r.lineRules.wrapAtLastRow = true;
        r.lineRules.positiveQuantity = true;
        return r;
    }();
    return v;
}

void registerReturnWindow(WindowRegistry& registry)
{
    registry.add(returnEntryVariant().name, [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new issues::IssueWindow(ctx, args, returnEntryVariant(), parent);
    });
}

} // namespace yq::returns
