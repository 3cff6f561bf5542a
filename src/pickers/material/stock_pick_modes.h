#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace yq::matpick {

// The list of both stock pickers has nine columns (batch::materialHeaders):
// 0 编号, 1 二级类别, 2 品名, 3 规格, 4 单位, 5 单位平均价格, 6 数量,
// 7 库房名称, 8 类别. A mode fills some of them (its column family); the
// others stay empty. 库房名称 is the picker's warehouse, not a field.

// Which stock rows a mode's list admits.
enum class StockCondition {
    Any,
    Positive,  // 数量 > 0
    NonZero,   // 数量 <> 0 (negative stock included)
};

// One value OK writes: into a column of the opener's grid or into one of
// its fields, from a list column or a fixed text.
struct CellWrite {
    enum class From {
        Item,          // the list column `item`
        Text,          // the fixed `text`
        ItemOnReturn,  // the list column `item`, only while the opener's 业务类型 reads "还"
    };
    int column = -1;  // grid column
    QString field;    // or the opener's control
    From from = From::Item;
    int item = 0;
    QString text;
};

// What OK does with the ticked rows.
struct HandOverRule {
    enum class Kind {
        None,           // nothing: the window has no hand-over for the mode
        Lines,          // every ticked row into the first blank line of the grid
        FirstToFields,  // the uppermost ticked row into the fields; the others keep their ticks
        AppendLines,    // every ticked row appended to the grid, no blank-line search
    };
    Kind kind = Kind::None;
    int testColumn = 1;       // Lines: a line is blank while this cell is empty ("" only)
    QList<CellWrite> writes;  // in the order they are written
    bool append = false;      // Lines: a row finding no blank line is appended
    // The field that receives the picker's warehouse after the walk (the
    // transfer's source warehouse); empty: none.
    QString warehouseBack;
};

struct PickerMode {
    int mode = 0;
    QStringList columns;  // selected from 材料规格表, in this order
    StockCondition stock = StockCondition::Any;
    QList<int> shown;     // list columns the mode fills besides 编号
    HandOverRule handOver;
};

// The modes of 材料批量选取 (FrmClSelect) and of 批量选取New.
const QList<PickerMode>& clSelectModes();
const QList<PickerMode>& batchNewModes();
// The mode of a table; nullptr for a number the table has no row for.
const PickerMode* findMode(const QList<PickerMode>& modes, int mode);

// The 类别 values of a category class (ClSelectMode 1 to 4).
QStringList classCategories(int categoryClass);

} // namespace yq::matpick
