#pragma once

#include "planning/saving/saving_compute.h"

#include <QList>
#include <QString>

namespace yq {
class ListGrid;
}

namespace yq::saving {

// The slip's line grid: 14 columns under two header rows ("预算", "实际",
// "节约预算" merged over their three columns), 50 rows when laid out.
void layOutSlipLines(ListGrid* grid);
// Lines appended with their running numbers, then the totals row.
void showSlipLines(ListGrid* grid, const QList<QStringList>& rows, const QStringList& totals);
// The allocation grid "^序号|^员工编号|^姓名|^奖惩比例|^节约金额|^奖惩金额".
void layOutShares(ListGrid* grid);
void showShares(ListGrid* grid, const QList<SlipShare>& shares);

} // namespace yq::saving
