#include "materials/stock_query/movement_sources.h"

namespace yq::movement {

namespace {

using L = Layout;

const QStringList kReceiptFields = {"编号", "姓名", "日期", "品名", "规格", "数量", "吨位", "总量", "备注"};
const QStringList kDirectFields = {"编号", "姓名", "日期",   "品名",   "规格",   "数量", "吨位",
                                   "总量", "工地名称", "进度标志", "采购人", "领料人", "备注"};
const QStringList kDirectTitles = {"序号", "单据编号", "供应商",   "日期",     "品名",       "规格",   "数量",
                                   "吨位", "总量",     "工地名称", "进度标志", "采购经办人", "领料人", "备注"};
const QStringList kIssueFields = {"编号", "日期", "工地名称", "承包商名称", "品名", "规格",
                                  "数量", "总量", "进度标志", "提货人姓名", "备注"};
QStringList issueTitles(const QString& number)
{
    return {"序号", number, "日期", "工地名称", "施工单位", "品名", "规格", "数量", "总量", "进度标志", "领料人", "备注"};
}
const QStringList kLossFields = {"编号", "日期", "工地名称", "类别", "品名", "规格", "单位", "数量", "报损人"};
const QStringList kLossTitles = {"序号", "报损编号", "日期", "工地名称", "类别", "品名", "规格", "单位", "数量", "报损人"};
const QStringList kCountFields = {"编号", "日期", "类别", "品名", "规格", "单位", "原数量", "现数量", "盘点人", "制单人", "备注"};
const QStringList kCountTitles = {"序号",       "盘点编号", "日期",   "类别",   "品名", "规格",
                                  "单位",       "盘点前数量", "盘点数量", "盘点人", "制单人", "备注"};
const QStringList kTransferFields = {"编号", "日期", "调入库房名称", "调出库房名称", "类别",
                                     "品名", "规格", "单位",         "数量",         "调拨人"};
const QStringList kTransferTitles = {"序号", "调拨编号", "日期", "调入库房名称", "调出库房名称", "类别",
                                     "品名", "规格",     "单位", "数量",         "调拨人"};
const QStringList kSiteTransferFields = {"编号", "日期", "调入工地名称", "调出工地名称", "类别",
                                         "品名", "规格", "单位",         "数量",         "调拨人"};
const QStringList kSiteTransferTitles = {"序号", "调拨编号", "日期", "调入工地名称", "调出工地名称", "类别",
                                         "品名", "规格",     "单位", "数量",         "调拨人"};
const QStringList kLendFields = {"编号", "日期", "品名", "规格", "数量", "经手人", "工地名称", "承包商名称"};
const QStringList kLendTitles = {"序号", "借用编号", "日期", "品名", "规格", "数量", "借用人", "工地名称", "承包商名称"};
const QStringList kBackFields = {"编号", "归还日期", "品名", "规格", "已还数量", "归还人", "工地名称", "承包商名称"};
const QStringList kBackTitles = {"序号", "归还编号", "归还日期", "品名", "规格", "归还数量", "归还人", "工地名称", "承包商名称"};
const QStringList kRentFields = {"编号", "日期", "业务类型", "姓名", "品名", "规格", "单位", "数量", "总量"};

MovementSource source(L layout, const char* title, const char* table, QStringList fields, QStringList titles,
                      const char* summed, const char* warehouse, const char* site, bool scoped = true,
                      QList<QPair<QString, QString>> fixed = {})
{
    return {layout,
            QString::fromUtf8(title),
            QString::fromUtf8(table),
            std::move(fields),
            std::move(titles),
            QString::fromUtf8(summed),
            QString::fromUtf8(warehouse),
            QString::fromUtf8(site),
            scoped,
            std::move(fixed)};
}

} // namespace

const QList<MovementSource>& movementSources()
{
    static const QList<MovementSource> sources = [] {
        const QPair<QString, QString> rentIn{"业务类型", "租"};
        const QPair<QString, QString> rentBack{"业务类型", "还"};
        const QPair<QString, QString> major{"类别", "大材"};
        QList<MovementSource> s;
        // Ordinary materials.
        s << source(L::Ordinary, "入库明细", "材料入库表", kReceiptFields, {}, "总量", "库房名称", "工地名称")
          << source(L::Ordinary, "直进直出明细", "大材直进直出表", kDirectFields, kDirectTitles, "总量", "库房名称",
                    "工地名称")
          << source(L::Ordinary, "出库明细", "材料出库表", kIssueFields, issueTitles("出库编号"), "总量", "库房名称",
                    "工地名称")
          << source(L::Ordinary, "退库明细", "材料退库表", kIssueFields, issueTitles("退库编号"), "总量", "库房名称",
                    "工地名称")
          << source(L::Ordinary, "报损明细", "材料报损表", kLossFields, kLossTitles, "数量", "库房名称", "工地名称")
          << source(L::Ordinary, "盘点明细", "盘点表", kCountFields, kCountTitles, "现数量", "库房名称", "", false)
          << source(L::Ordinary, "调拨出库", "材料调拨表", kTransferFields, kTransferTitles, "数量", "调出库房名称", "",
                    false)
          << source(L::Ordinary, "调拨入库", "材料调拨表", kTransferFields, kTransferTitles, "数量", "调入库房名称", "",
                    false)
          << source(L::Ordinary, "调拨出库", "材料调拨表", kSiteTransferFields, kSiteTransferTitles, "数量", "",
                    "调出工地名称", false, {major})
          << source(L::Ordinary, "调拨入库", "材料调拨表", kSiteTransferFields, kSiteTransferTitles, "数量", "",
                    "调入工地名称", false, {major})
          << source(L::Ordinary, "借用明细", "借用表", kLendFields, kLendTitles, "数量", "库房名称", "")
          << source(L::Ordinary, "归还明细", "借用表", kBackFields, kBackTitles, "已还数量", "库房名称", "");
        // Rented materials.
        s << source(L::Rented, "租进明细", "租赁明细表", kRentFields, {}, "总量", "库房名称", "工地名称", true, {rentIn})
          << source(L::Rented, "已还明细", "租赁明细表", kRentFields, {}, "总量", "库房名称", "工地名称", true,
                    {rentBack})
          << source(L::Rented, "报损明细", "材料报损表", kLossFields, kLossTitles, "数量", "库房名称", "工地名称")
          << source(L::Rented, "盘点明细", "盘点表", kCountFields, kCountTitles, "现数量", "库房名称", "", false)
          << source(L::Rented, "调拨出库", "材料调拨表", kTransferFields, kTransferTitles, "数量", "调出库房名称", "",
                    false)
          << source(L::Rented, "调拨入库", "材料调拨表", kTransferFields, kTransferTitles, "数量", "调入库房名称", "",
                    false);
        return s;
    }();
    return sources;
}

QString layoutFormat(Layout layout)
{
    return layout == Layout::Rented ? QStringLiteral("^序号|^编号|^日期|^业务类型|^租赁商|^品名|^规格|^单位|>数量|^总量")
                                    : QStringLiteral("^序号|^入库编号|^供应商|^日期|^品名|^规格|>数量|^吨位|^总量|^备注");
}

int layoutColumns(Layout layout)
{
    return layout == Layout::Rented ? 12 : 14;
}

} // namespace yq::movement
