#pragma once

#include "db/db.h"
#include "seams/prompt.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yq::rentals {

inline const QString kRentalTable = QStringLiteral("租赁明细表");
inline const QString kRentalPrefix = QStringLiteral("ZL");
// The stock category the lines move.
inline const QString kRentalStock = QStringLiteral("租赁材料");
inline const QString kHireType = QStringLiteral("租");
inline const QString kReturnType = QStringLiteral("还");

// Columns of the line grid (MSH); every column is an ordinary one.
enum RentalColumn {
    ColCategory2, // 二级类别 (类别2)
    ColName,      // 品名
    ColSpec,      // 规格
    ColUnit,      // 单位
    ColQty,       // 数量: pieces
    ColTotal,     // 总量: what the rent is charged on
    ColDailyRent, // 日租金
    ColWarehouse, // 库房名称
    RentalColumnCount
};

// One grid row: the cell texts of columns 0 … 7.
using GridRow = QStringList;

// The header as the window's boxes hold it.
struct RentalHeader {
    QString number;   // 编号, Txt(0)
    QString site;     // 工地名称, Cmb(0)
    QString lessor;   // 姓名 (租赁商), Cmb(1)
    QString type;     // 业务类型 "租" / "还", Cmb(2)
    QString date;     // 日期, Txt(1)
    QString remark;   // 备注, Txt(2)
    QString maker;    // 制单人, Txt(3)
    QString handler;  // 经办人, Cmb(3)
    QString plan;     // 计划编号, CmbJH
    QString contract; // 合同编号, Cmb(4)
};

// One line as it is stored: texts trimmed, figures read from the cells.
struct RentalLine {
    QString category2;
    QString name;
    QString spec;
    QString unit;
    double qty = 0;
    double total = 0;
    double dailyRent = 0;
    QString warehouse;
};

struct RentalNote {
    RentalHeader header;
    QList<RentalLine> lines;
};

// The lines of the grid down to the first row without a 品名, figures by
// the number their cells begin with (0 for none).
QList<RentalLine> linesOf(const QList<GridRow>& rows);

// Tubes and the like are entered by the piece and charged by length: a
// unit "根", "米", "m" or "M" with a 规格 gives 总量 = 规格 × 数量 (each by
// its leading number), as plain decimal text. nullopt for other lines.
std::optional<QString> totalQty(const QString& unit, const QString& spec, const QString& qty);

// The lessor's daily rent for a material from 材料价格表 (单位平均价格),
// as the 日租金 cell proposes it: empty when there is none or it is 0.
QString proposeDailyRent(Db& db, const QString& lessor, const QString& name);

struct RentalCheck {
    enum class Focus { None, Site, Lessor, Type, Date, Maker, Remark };
    bool ok = false;
    QString message;
    Prompt::Icon icon = Prompt::Icon::Information;
    Focus focus = Focus::None;
    QString date; // the date as stored ("yyyy-mm-dd") when ok
};

inline const QString kGapMessage = QStringLiteral("明细必须顺序填写不能空行或隔行填写！");

// The checks before a save, in their order; the first that fails gives the
// result. A filled line may not stand below a line without a 品名.
RentalCheck ValidateRentalNote(const RentalHeader& header, const QList<GridRow>& rows);
// Two lines with the same trimmed 品名 and 规格 (compared as a pair).
RentalCheck CheckLineDuplicates(const QList<GridRow>& rows);

} // namespace yq::rentals
