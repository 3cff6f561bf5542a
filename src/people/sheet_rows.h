#pragma once

#include <QString>
#include <QStringList>

namespace yq::people {

// The refusal of a whole import for one cell: the sheet, its row as Excel
// numbers it (the headings are row 1) and the column's heading.
class SheetRefusal {
public:
    SheetRefusal(QString sheet, QStringList heads) : m_sheet(std::move(sheet)), m_heads(std::move(heads)) {}

    // row: 0 is the heading row; col: 0 is column A.
    QString operator()(int row, int col, const QString& why) const
    {
        return QStringLiteral("%1第%2行“%3”列：%4，没有导入任何数据！")
            .arg(m_sheet)
            .arg(row + 1)
            .arg(m_heads.value(col), why);
    }

    // A cell that holds neither nothing nor a plain number.
    QString notANumber(int row, int col, const QString& text) const
    {
        return (*this)(row, col, QStringLiteral("“%1”不是数字").arg(text));
    }

private:
    QString m_sheet;
    QStringList m_heads;
};

} // namespace yq::people
