#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace yq::batch {

// The columns of the material batch picker 批量选取.
enum class MaterialLayout {
    Designed,      // nine columns: 编号, 二级类别, 品名, 规格, 单位, 单位平均价格, 数量, 库房名称, 类别
    NameRegister,  // four columns: 编号, 类别, 二级类, 品名 (entries of 材料品名表)
};

// One value the confirm writes: list column → the opener's control, or, for
// the stocktaking sheet, → a column of the opener's grid.
struct MaterialWrite {
    int column = 0;
    QString control;
    int gridColumn = -1;
};

struct MaterialOpener {
    QString window;
    QString button;
};

struct MaterialMode {
    int mode = 0;
    MaterialLayout layout = MaterialLayout::Designed;
    QList<int> shownColumns;       // columns filled besides column 0
    bool keywordFilter = true;     // the keyword box is shown
    bool stocktake = false;        // every ticked row into the first empty sheet line; else the uppermost ticked row
    QList<MaterialWrite> writes;   // in the order they are written
    QList<MaterialOpener> openers;
};

// The 15 modes.
const QList<MaterialMode>& materialModes();
const MaterialMode* materialMode(int mode);  // nullptr for a number without one

// Headers of a layout and, per column, the field of 材料规格表 (or
// 材料品名表) shown there; "" for a column no field fills.
QStringList materialHeaders(MaterialLayout layout);
QStringList materialFields(MaterialLayout layout);
// What a null shows in a designed column: "0" for 单位平均价格 and 数量.
QString materialNullText(MaterialLayout layout, int column);

} // namespace yq::batch
