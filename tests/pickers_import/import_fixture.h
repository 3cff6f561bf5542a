#pragma once

// A small world of source documents for the line import tests: two sites in
// the user's scope, one outside it, and the rows the listings read.
#include "db/database_setup.h"
#include "db/db.h"
#include "documents/line_sink.h"
#include "support/app_fixture.h"

#include <QList>
#include <QStringList>

namespace yq::test {

inline const QString kSite1 = QStringLiteral("一号工地");
inline const QString kSite2 = QStringLiteral("二号工地");
inline const QString kOtherSite = QStringLiteral("外地工地");  // not in the user's scope

struct ImportFixture : AppFixture {
    ImportFixture() { signIn(kSuperUserId, {kSite1, kSite2}); }
};

inline void approve(Db& db, const QString& number, int state = 1)
{
    db.exec("insert into 采购计划审核表(计划编号,状态,级别) values (?,?,0)", {number, state});
}

struct Material {
    QString category, category2, name, spec, unit;
};

inline void addBudgetLine(Db& db, const QString& site, const QString& number, int seq, const Material& m, double qty,
                          double price, const QString& budgetName = QStringLiteral("主体预算"))
{
    db.exec("insert into 材料预算表(编号,工地名称,预算名称,序号,类别,类别2,品名,规格,单位,预算数量,预算单价,预算金额,控制标志) "
            "values (?,?,?,?,?,?,?,?,?,?,?,?,'是')",
            {number, site, budgetName, seq, m.category, m.category2, m.name, m.spec, m.unit, qty, price, qty * price});
}

struct PlanFlags {
    int priceLocked = 0;
    int pricesHidden = 0;
    int rental = 0;
};

inline void addPlanLine(Db& db, const QString& site, const QString& number, int seq, const Material& m,
                        const QVariant& qty, const QVariant& price, const PlanFlags& f = {},
                        const QString& date = QStringLiteral("2023-01-03"))
{
    db.exec("insert into 采购计划表(编号,日期,工地名称,计划名称,序号,物资类别,类别2,品名,规格,单位,数量,计划单价,计划金额,"
            "备注,计划人,价格修改标志,价格隐藏标志,租赁标志) values (?,?,?,?,?,?,?,?,?,?,?,?,?,'无','张三',?,?,?)",
            {number, date, site, number + QStringLiteral("计划"), seq, m.category, m.category2, m.name, m.spec, m.unit,
             qty, price, qty.toDouble() * price.toDouble(), f.priceLocked, f.pricesHidden, f.rental});
}

// A stored receipt line (状态 0: still in audit) against a plan and/or contract.
inline void addReceipt(Db& db, const QString& number, const QString& site, const QString& plan,
                       const QString& contract, const Material& m, double qty, double price = 0,
                       const QString& warehouse = QStringLiteral("一号库"), int state = 1)
{
    // Lines numbered in the order they are added, as a save numbers them.
    const int line = db.firstValue("select count(*) from 材料入库表 where 编号 = ?", {number}).toInt() + 1;
    db.exec("insert into 材料入库表(编号,工地名称,姓名,计划编号,合同编号,类别,类别2,品名,规格,单位,总量,单价,金额,库房名称,状态,级别,"
            "行号) values (?,?,'宏达建材',?,?,?,?,?,?,?,?,?,?,?,?,0,?)",
            {number, site, plan, contract, m.category, m.category2, m.name, m.spec, m.unit, qty, price, qty * price,
             warehouse, state, line});
}

inline void addDelivery(Db& db, const QString& number, const QString& site, const QString& plan,
                        const QString& contract, const Material& m, double qty)
{
    db.exec("insert into 大材直进直出表(编号,工地名称,计划编号,合同编号,类别,品名,规格,单位,总量,状态,级别) "
            "values (?,?,?,?,?,?,?,?,?,1,0)",
            {number, site, plan, contract, m.category, m.name, m.spec, m.unit, qty});
}

inline void addRental(Db& db, const QString& plan, const QString& type, const Material& m, double total)
{
    db.exec("insert into 租赁明细表(编号,工地名称,业务类型,品名,规格,数量,总量,计划编号,合同编号,状态,级别) "
            "values ('ZL230101001',?,?,?,?,?,?,?,'',0,1)",
            {kSite1, type, m.name, m.spec, total, total, plan});
}

inline void addContract(Db& db, const QString& number, const QString& supplier, const QString& site, int priceLocked,
                        int overBuy, int state = 1, int settled = 0)
{
    db.exec("insert into 供销合同表(编号,工地名称,乙方,价格修改标志,超采标志,状态,级别,结算标志) values (?,?,?,?,?,?,0,?)",
            {number, site, supplier, priceLocked, overBuy, state, settled});
}

inline void addContractLine(Db& db, const QString& contract, const Material& m, double qty, const QVariant& price)
{
    db.exec("insert into 供销合同明细表(合同编号,材料类别,类别2,品名,规格,单位,合同数量,合同单价) values (?,?,?,?,?,?,?,?)",
            {contract, m.category, m.category2, m.name, m.spec, m.unit, qty, price});
}

inline const Material kRebar{QStringLiteral("大材"), QStringLiteral("钢材"), QStringLiteral("螺纹钢"),
                             QStringLiteral("Φ12"), QStringLiteral("吨")};
inline const Material kWire{QStringLiteral("大材"), QStringLiteral("钢材"), QStringLiteral("盘圆"),
                            QStringLiteral("Φ6.5"), QStringLiteral("吨")};
inline const Material kCement{QStringLiteral("地材"), QStringLiteral("水泥"), QStringLiteral("水泥"),
                              QStringLiteral("P.O42.5"), QStringLiteral("吨")};
inline const Material kPipe{QStringLiteral("周转材料"), QStringLiteral("钢管"), QStringLiteral("钢管"),
                            QStringLiteral("Φ48"), QStringLiteral("米")};

// A caller's line grid: data rows 1 … n of texts; row 0 unused.
class FakeSink : public LineSink {
public:
    FakeSink(int rows, int cols) : m_cols(cols)
    {
        for (int r = 0; r <= rows; ++r)
            cells << QStringList(cols);
    }

    int lineRowCount() const override { return int(cells.size()) - 1; }
    QString lineCell(int row, int col) const override { return cells.value(row).value(col); }
    void setLineCell(int row, int col, const QString& text) override
    {
        if (row >= 1 && row < cells.size() && col >= 0 && col < m_cols)
            cells[row][col] = text;
    }
    int appendLineRow() override
    {
        cells << QStringList(m_cols);
        return int(cells.size()) - 1;
    }
    void setSourceNumber(const QString& number) override { sourceNumbers << number; }
    void setPriceFlags(const PriceFlags& f) override { flags << f; }
    void addDocumentNumber(const QString& number) override { documents << number; }

    // Fills every target-looking column of a row so that it is not free.
    void fill(int row, int from, int to, const QString& text = QStringLiteral("x"))
    {
        for (int c = from; c <= to; ++c)
            setLineCell(row, c, text);
    }

    QList<QStringList> cells;
    QStringList sourceNumbers;
    QList<PriceFlags> flags;
    QStringList documents;

private:
    int m_cols;
};

} // namespace yq::test
