#include "planning/saving/slip_grids.h"

#include "ui/grouped_header.h"
#include "ui/list_grid.h"

namespace yq::saving {

namespace {

const QString kLineFormat = QStringLiteral("^序号|^类别|^品名|^规格|^单位|^预算数量|^预算单价|^预算金额|^实际用量|^实际单价|"
                                           "^实际金额|^节约用量|^节约率|^节约金额");
const QString kShareFormat = QStringLiteral("^序号|^员工编号|^姓名|^奖惩比例|^节约金额|^奖惩金额");

} // namespace

void layOutSlipLines(ListGrid* grid)
{
    if (!qobject_cast<GroupedHeader*>(grid->horizontalHeader())) {
        grid->setFormat(kLineFormat);
        grid->setFixedCols(0);
        installGroupedHeader(grid, {{}, {}, {}, {}, {}, "预算", "预算", "预算", "实际", "实际", "实际", "节约预算",
                                    "节约预算", "节约预算"});
    }
    grid->clearRows();
    grid->setColWidthsTwips({700, 1000, 1500, 1200, 600, 1200, 1200, 1200, 1200, 1200, 1300, 1300, 1100, 1300});
    grid->setDataRows(48);
}

void showSlipLines(ListGrid* grid, const QList<QStringList>& rows, const QStringList& totals)
{
    grid->clearRows();
    QList<QStringList> all = rows;
    all << totals;
    grid->appendRows(all);
}

void layOutShares(ListGrid* grid)
{
    grid->setFormat(kShareFormat);
    grid->clearRows();
    grid->setColWidthsTwips({1000, 1800, 2000, 1500, 1500, 1500});
}

void showShares(ListGrid* grid, const QList<SlipShare>& shares)
{
    layOutShares(grid);
    QList<QStringList> rows;
    for (int i = 0; i < shares.size(); ++i)
        rows << shareCells(i + 1, shares[i]).mid(1);
    grid->appendRows(rows);
}

} // namespace yq::saving
