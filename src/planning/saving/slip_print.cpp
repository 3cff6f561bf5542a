#include "planning/saving/slip_print.h"

#include "planning/saving/slip_store.h"
#include "report/show_report.h"
#include "seams/prompt.h"
#include "session/app_context.h"

namespace yq::saving {

bool printSlip(AppContext& ctx, const QString& number)
{
    switch (FillSlipPrint(ctx.db(), ctx.session(), number)) {
    case SlipPrint::NoShares:
        ctx.prompt().message(QStringLiteral("没有查询的数据系统无法打印！"));
        return false;
    case SlipPrint::Failed:
        ctx.prompt().message(QStringLiteral("打印数据出错！"));
        return false;
    case SlipPrint::Done:
        break;
    }
    return ShowReport(ctx, ctx.session().printTable(), kSlipReport);
}

} // namespace yq::saving
