#pragma once

#include <QString>
#include <QStringList>

namespace yq {
class Db;
}

namespace yq::receipts {

// How a line stands against its site's budget remainder (budgeted less
// received, from ClZh_tj). Only materials with a budget line whose
// 控制标志 is "是" are controlled.
struct BudgetCheck {
    enum class Result { NotControlled, Within, Over };
    Result result = Result::NotControlled;
    double remainder = 0;
    bool over() const { return result == Result::Over; }
};

// The test while typing and before saving a new note: the sums match the
// line's 单位 too. A failed query counts as not controlled, failed sums as 0.
BudgetCheck CheckLineBudget(Db& db, const QString& site, const QString& category, const QString& name,
                            const QString& spec, const QString& unit, double qty);

// "第3行的品名为：水泥规格为：P.O42.5的材料超预算余量，余量为：12.5"
QString budgetOverMessage(int row, const QString& name, const QString& spec, double remainder);

// Inside a save, after the note's lines were written: each stored line held
// against the remainder left by the lines above it (and every other note),
// the material's sums locked until the transaction ends so two saves cannot
// pass one remainder together. A new note's sums match 单位, an edited
// note's take every unit. `over` holds the message of each line over.
struct BudgetGate {
    bool ok = true; // false: a query failed
    QStringList over;
};
// `table` names the document's lines: 材料入库表 or 大材直进直出表.
BudgetGate gateStoredLines(Db& db, const QString& number, const QString& site, bool matchUnit,
                           const QString& table = QStringLiteral("材料入库表"));

} // namespace yq::receipts
