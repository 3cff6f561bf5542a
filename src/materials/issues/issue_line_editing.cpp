#include "materials/issues/issue_line_editing.h"

#include "db/db.h"
#include "documents/ui/line_grid.h"
#include "materials/issues/issue_check.h"
#include "materials/issues/issue_note.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "sheets/sheet_reader.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "util/numbers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace yq::issues {

const char* const kIssueLineFormat = "^序号|^库房名称|^一级类别|^二级类别|^品名|^规格|^单位|^数量|^单价|^金额";

namespace {

const QString kNoWarehouse = QStringLiteral("请选择出库库房名称!");

QString product(const QString& a, const QString& b)
{
    return plainNumber(round15(leadingNumber(a.trimmed()) * leadingNumber(b.trimmed())));
}

// The amount as the cell shows it once entered ("##.00": 7.00, .50).
QString amountCellText(double v)
{
    QString t = QString::number(v, 'f', 2);
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    else if (t.startsWith(QLatin1String("-0.")))
        t.remove(1, 1);
    return t;
}

// The 编号 of the line's warehouse in 库房信息表; 0 when there is none.
int warehouseNo(Db& db, const QString& name)
{
    return db.firstValue(QStringLiteral("select 编号 from 库房信息表 where 名称 = ?"), {name.trimmed()}).toInt();
}

} // namespace

LineGrid* makeIssueLineGrid(AppContext& ctx, int rows, QWidget* parent)
{
    using E = LineGrid::Editor;
    auto* lines = new LineGrid(ctx.prompt(), QString::fromUtf8(kIssueLineFormat),
                               {{E::None, {}},
                                {E::Combo, QStringLiteral("CmbIn")},
                                {E::Combo, QStringLiteral("CmbIn")},
                                {E::Combo, QStringLiteral("CmbIn")},
                                {E::Combo, QStringLiteral("CmbIn")},
                                {E::Combo, QStringLiteral("CmbIn")},
                                {E::Combo, QStringLiteral("CmbIn")},
                                {E::Number, QStringLiteral("TxtIn")},
                                {E::Number, QStringLiteral("TxtIn")},
                                {E::Number, QStringLiteral("TxtIn")}},
                               rows, parent);
    lines->numberChars = QStringLiteral(".-");
    lines->grid()->setColWidthsTwips({500, 1500, 1200, 1200, 1600, 1700, 600, 1200, 1200, 1400});
    return lines;
}

void wireIssueLineEditing(LineGrid& lines, AppContext& ctx, std::function<bool()> isNewDocument,
                          const IssueLineRules& rules)
{
    LineGrid* g = &lines;
    g->fillList = [g, &ctx](int row, int col, QComboBox* box) {
        Db& db = ctx.db();
        auto cell = [g, row](int c) { return g->cell(row, c).trimmed(); };
        const QString keep = box->currentText();
        auto refill = [&](const QString& sql, const Args& args) {
            FillCombo(db, box, sql, args);
            box->setEditText(keep);
        };
        if (col != ColWarehouse && col != ColCategory && cell(ColWarehouse).isEmpty()) {
            ctx.prompt().message(kNoWarehouse);
            return false;
        }
        const int wh = col == ColWarehouse || col == ColCategory ? 0 : warehouseNo(db, cell(ColWarehouse));
        switch (col) {
        case ColWarehouse: {
            for (int r = 1; r < row; ++r)
                if (g->cell(r, ColWarehouse).trimmed().isEmpty()) {
                    ctx.prompt().message(QStringLiteral("此行以上存在空行的情况，请检查！"));
                    return false;
                }
            const SqlClause scope = ctx.session().warehouses.in(QStringLiteral("编号"));
            refill(QStringLiteral("select 名称 from 库房信息表 where") + scope.sql, scope.args);
            return true;
        }
        case ColCategory:
            refill(QStringLiteral("select distinct 类别 from 材料信息"), {});
            return true;
        case ColCategory2:
            refill(QStringLiteral("select distinct 类别2 from 材料规格表 where 类别 = ? and 库房编号 = ?"),
                   {cell(ColCategory), wh});
            return true;
        case ColName:
            if (cell(ColCategory2).isEmpty())
                refill(QStringLiteral("select distinct 品名 from 材料规格表 where 类别 = ? and 库房编号 = ? and "
                                      "数量 <> 0"),
                       {cell(ColCategory), wh});
            else
                refill(QStringLiteral("select distinct 品名 from 材料规格表 where 类别 = ? and 类别2 = ? and "
                                      "库房编号 = ? and 数量 <> 0"),
                       {cell(ColCategory), cell(ColCategory2), wh});
            return true;
        case ColSpec:
        case ColUnit:
            if (cell(ColName).isEmpty()) {
                ctx.prompt().message(QStringLiteral("请选择品名!"));
                return false;
            }
            if (col == ColUnit)
                refill(QStringLiteral("select 单位 from 材料规格表 where 品名 = ? and 规格 = ? and 库房编号 = ?"),
                       {cell(ColName), cell(ColSpec), wh});
            else if (cell(ColCategory2).isEmpty())
                refill(QStringLiteral("select 规格 from 材料规格表 where 品名 = ? and 类别 = ? and 库房编号 = ? "
                                      "order by 规格"),
                       {cell(ColName), cell(ColCategory), wh});
            else
                refill(QStringLiteral("select 规格 from 材料规格表 where 品名 = ? and 类别2 = ? and 类别 = ? and "
                                      "库房编号 = ? order by 规格"),
                       {cell(ColName), cell(ColCategory2), cell(ColCategory), wh});
            return true;
        default:
            return true;
        }
    };
    g->beforeOpen = [g, &ctx, rules](int row, int col) {
        auto empty = [g, row](int c) { return g->cell(row, c).trimmed().isEmpty(); };
        switch (col) {
        case ColQty:
            if (!rules.positiveQuantity && (empty(ColWarehouse) || empty(ColName) || empty(ColSpec))) {
                ctx.prompt().message(QStringLiteral("请选择库房名称、品名或规格！"));
                return false;
            }
            return true;
        case ColPrice:
            if (empty(ColWarehouse)) {
                ctx.prompt().message(QStringLiteral("请选择库房名称！"));
                return false;
            }
            if (empty(ColName) || empty(ColSpec)) {
                ctx.prompt().message(QStringLiteral("请选择品名或规格！"));
                return false;
            }
            return true;
        case ColAmount:
            if (empty(ColQty) || empty(ColPrice)) {
                ctx.prompt().message(QStringLiteral("请输入数量或单价！"));
                return false;
            }
            return true;
        default:
            return true;
        }
    };
    g->numberFocus = [g, &ctx, isNewDocument, rules](int row, int col, QLineEdit* box) {
        auto cell = [g, row](int c) { return g->cell(row, c).trimmed(); };
        if (col == ColPrice && isNewDocument() && !(rules.priceOnlyIntoEmpty && !cell(ColPrice).isEmpty())) {
            Db& db = ctx.db();
            QString sql = QStringLiteral("select 单位平均价格 from 材料规格表 where 品名 = ? and 规格 = ? and 类别 = ? "
                                         "and 库房编号 = ?");
            Args args{cell(ColName), cell(ColSpec), cell(ColCategory), warehouseNo(db, cell(ColWarehouse))};
            if (!cell(ColCategory2).isEmpty()) {
                sql += QStringLiteral(" and 类别2 = ?");
                args << cell(ColCategory2);
            }
            const QVariant avg = db.firstValue(sql + QStringLiteral(" order by 编号"), args);
            const QString price = avg.isNull() ? QStringLiteral("0") : plainNumber(avg.toDouble());
            g->setCell(row, ColPrice, price);
            box->setText(price);
        } else if (col == ColAmount) {
            const QString amount = product(cell(ColQty), cell(ColPrice));
            box->setText(amount);
            g->setCell(row, ColAmount, amountCellText(leadingNumber(amount)));
        }
        box->selectAll();
    };
    if (rules.amountFollowsTyping)
        if (QLineEdit* box = g->numberBox(QStringLiteral("TxtIn")))
            QObject::connect(box, &QLineEdit::textEdited, g, [g, box](const QString& text) {
                const int row = g->editRow();
                const int col = g->editCol();
                if (row < 1 || (col != ColQty && col != ColPrice) || !box->isVisible())
                    return;
                const QString qty = col == ColQty ? text : g->cell(row, ColQty);
                const QString price = col == ColPrice ? text : g->cell(row, ColPrice);
                g->setCell(row, col, text);
                g->setCell(row, ColAmount, product(qty, price));
            });
    if (rules.wrapAtLastRow)
        g->nextCell = [g](int row, int col) -> std::optional<QPair<int, int>> {
            if (col < ColAmount)
                return QPair<int, int>{row, col + 1};
            if (row >= g->dataRows())
                return QPair<int, int>{1, ColQty};
            if (g->cell(row + 1, ColWarehouse).trimmed().isEmpty())
                return std::nullopt;
            return QPair<int, int>{row + 1, ColQty};
        };
    g->committed = [g, &ctx, rules](int row, int col, const QString&) {
        const QString qty = g->cell(row, ColQty);
        const QString price = g->cell(row, ColPrice);
        if (rules.positiveQuantity && col >= ColQty && g->cell(row, ColWarehouse).trimmed().isEmpty()) {
            // Figures on a line without a warehouse are not kept.
            for (int c = ColQty; c <= ColAmount; ++c)
                g->setCell(row, c, {});
            return;
        }
        if (rules.positiveQuantity && col == ColQty && leadingNumber(qty.trimmed()) <= 0) {
            ctx.prompt().message(kQtyNotPositive);
            // Back into the cell once the focus change that left it is over.
            QTimer::singleShot(0, g, [g, row] { g->openEditor(row, ColQty); });
            return;
        }
        switch (col) {
        case ColCategory2:
            if (g->cell(row, ColName).isEmpty())
                for (int c = ColName; c <= ColAmount; ++c)
                    g->setCell(row, c, {});
            break;
        case ColQty:
            if (!price.isEmpty() && !qty.trimmed().isEmpty())
                g->setCell(row, ColAmount, product(qty, price));
            break;
        case ColPrice:
            g->setCell(row, ColPrice, price.trimmed());
            if (leadingNumber(qty.trimmed()) != 0 && leadingNumber(price.trimmed()) != 0)
                g->setCell(row, ColAmount, product(qty, price));
            break;
        case ColAmount:
            g->setCell(row, ColAmount, g->cell(row, ColAmount).trimmed());
            break;
        default:
            break;
        }
    };
}

} // namespace yq::issues
