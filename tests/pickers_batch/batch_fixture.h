#pragma once

// Rows the batch picker tests list, and targets that record what the
// pickers write.
#include "db/db.h"
#include "pickers/batch/batch_targets.h"
#include "pickers/batch/pick_rows.h"
#include "session/session.h"

#include <QList>
#include <QStringList>

namespace yq::test {

// Sites 1 东区一标 … 4 北区, of which the user ticked three; warehouses 1
// to 3, of which he keeps 1 and 2.
inline bool seedSitesAndWarehouses(Db& db)
{
    return db.exec("insert into 工地名称 (工地编号, 工地名称) values (1, '东区一标'), (2, '西区二标'), (3, 'O''Brien工地'), "
                   "(4, '北区')") == 4
        && db.exec("insert into 库房信息表 (编号, 名称) values (1, '一号库'), (2, '二号库'), (3, '三号库')") == 3;
}

inline Session pickerSession()
{
    Session s;
    s.curUserId = QStringLiteral("010001");
    s.curUserName = QStringLiteral("kolva");
    s.sites = SiteScope({QStringLiteral("东区一标"), QStringLiteral("西区二标"), QStringLiteral("O'Brien工地")});
    s.warehouses = WarehouseScope({1, 2});
    return s;
}

inline bool seedEmployees(Db& db)
{
    return db.exec("insert into 员工表 (编号, 工种, 姓名, 工地名称) values "
                   "('E01', '木工', '张三', '东区一标'), ('E02', '钢筋工', '李四', '东区一标'), "
                   "('E03', '木工', '王五', '西区二标'), ('E04', '电工', '赵%六', '东区一标')")
        == 4;
}

// Stock rows: 大材 in warehouses 1 and 2, one 零星材料 row, one row in
// warehouse 3 that the user does not keep.
inline bool seedStock(Db& db)
{
    return db.exec("insert into 材料规格表 (编号, 类别, 类别2, 品名, 规格, 单位, 库房编号, 数量, 单位平均价格) values "
                   "(10, '大材', '钢材', '螺纹钢', 'Φ12', '吨', 1, 12.5, 3800), "
                   "(9, '大材', '钢材', '圆钢', 'Φ8', '吨', 1, NULL, NULL), "
                   "(11, '大材', '水泥', '水泥', 'P.O42.5', '吨', 2, 30, 420), "
                   "(12, '大材', NULL, '砂子', '中砂', '方', 2, 8, 95.5), "
                   "(13, '零星材料', '五金', '铁钉', '2寸', '公斤', 1, 40, 6), "
                   "(14, '大材', '钢材', '角钢', 'L50', '吨', 3, 5, 4000)")
        == 6;
}

// One column of a picker's rows, top to bottom.
inline QStringList pickColumn(const batch::PickRows& rows, int col)
{
    QStringList out;
    for (int r = 0; r < rows.count(); ++r)
        out << rows.text(r, col);
    return out;
}

// A text target that keeps what it was given, or refuses.
class RecordingText : public batch::TextTarget {
public:
    bool setText(const QString& t) override
    {
        if (refuse)
            return false;
        text = t;
        ++writes;
        return true;
    }
    QString text;
    int writes = 0;
    bool refuse = false;
};

// A grid of texts whose row 0 is the header line; appends fail from the
// given append on (counted from 1), when set.
class RecordingGrid : public batch::GridTarget {
public:
    explicit RecordingGrid(int columns, int dataRows = 0) : m_columns(columns)
    {
        for (int i = 0; i <= dataRows; ++i)
            lines << QStringList(columns);
    }
    int rows() const override { return int(lines.size()); }
    QString text(int row, int col) const override { return lines.value(row).value(col); }
    bool setText(int row, int col, const QString& t) override
    {
        if (row < 0 || row >= lines.size() || col < 0 || col >= m_columns)
            return false;
        lines[row][col] = t;
        return true;
    }
    bool appendRow(const QStringList& cells) override
    {
        if (failFromAppend > 0 && ++appends >= failFromAppend)
            return false;
        QStringList line(m_columns);
        for (int i = 0; i < cells.size() && i < m_columns; ++i)
            line[i] = cells[i];
        lines << line;
        return true;
    }
    QList<QStringList> lines;
    int failFromAppend = 0;
    int appends = 0;

private:
    int m_columns;
};

} // namespace yq::test
