#include "suppliers/master/price_page.h"

#include "pickers/batch/batch_open.h"
#include "pickers/batch/batch_targets.h"
#include "pickers/batch/list_sources.h"
#include "seams/modal_runner.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/field_events.h"
#include "suppliers/master/master_imports.h"
#include "suppliers/master/price_delete_dialog.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/sheet_file_picker.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace yq::suppliers {

namespace {

const ControlArray jg{QStringLiteral("CmbJG")};
const ControlArray txtJg{QStringLiteral("TxtJG")};
const QString kUnit = QStringLiteral("CmbDw");

} // namespace

PricePage::PricePage(AppContext& ctx, const SupplierPickers& pickers, QWidget* parent)
    : TabPage(ctx, QStringLiteral("Picture1(1)"), parent), m_prices(ctx.db()), m_pickers(pickers)
{
    addToolbar(QStringLiteral("TobarJG"),
               {QStringLiteral("添加"), QStringLiteral("导入"), QStringLiteral("删除"), QStringLiteral("批量删除"),
                QStringLiteral("保存"), QStringLiteral("查询"), QStringLiteral("刷新"), QStringLiteral("退出")});
    addCombo(jg(1), QStringLiteral("供应商名称："), 0, 0);
    auto* pickSupplierButton = new QPushButton(QStringLiteral("..."), this);
    pickSupplierButton->setObjectName(QStringLiteral("cmdgys(0)"));
    pickSupplierButton->setEnabled(bool(pickers.supplier));
    m_fields->addWidget(pickSupplierButton, 0, 2);
    addLine(txtJg(0), QStringLiteral("编号："), 0, 3)->setReadOnly(true);
    addCombo(jg(0), QStringLiteral("材料大类："), 1, 0);
    addCombo(jg(4), QStringLiteral("二级大类："), 1, 3);
    addCombo(jg(2), QStringLiteral("品名："), 2, 0);
    auto* pickMaterialButton = new QPushButton(QStringLiteral("选取材料"), this);
    pickMaterialButton->setObjectName(QStringLiteral("CmdLoad"));
    m_fields->addWidget(pickMaterialButton, 2, 2);
    addCombo(jg(3), QStringLiteral("规格："), 2, 3);
    addCombo(jg(5), QStringLiteral("品牌："), 3, 0);
    addCombo(kUnit, QStringLiteral("单位："), 3, 3,
             {QStringLiteral("吨"), QStringLiteral("箱"), QStringLiteral("块"), QStringLiteral("车"), QStringLiteral("公斤"),
              QStringLiteral("只"), QStringLiteral("米"), QStringLiteral("根"), QStringLiteral("包"),
              QStringLiteral("立方米"), QStringLiteral("平方米")});
    addLabel(QStringLiteral("单价："), 4, 0, QStringLiteral("LabJG(1)"));
    auto* price = new QLineEdit(this);
    price->setObjectName(txtJg(1));
    m_fields->addWidget(price, 4, 1);
    addLine(txtJg(2), QStringLiteral("备注："), 4, 3);
    QLineEdit* byName = addLine(QStringLiteral("Txtmh(0)"), QStringLiteral("品名模糊查询"), 5, 0);
    QLineEdit* bySpec = addLine(QStringLiteral("Txtmh(1)"), QStringLiteral("规格模糊查询"), 5, 3);
    m_format = PriceList::kStartFormat;
    m_grid = addGrid(QStringLiteral("MSFJG"), m_format, 1,
                     {650, 2500, 1300, 1300, 1200, 1600, 1500, 650, 1200, 1500});

    acceptNumericKeys(line(txtJg(1)), ctx.prompt());
    for (int box : {0, 2, 3, 4})
        onFocusIn(combo(jg(box)), [this, box] { fillOnFocus(box); });
    connect(combo(jg(0)), &QComboBox::activated, this, [this] { categoryChosen(); });
    connect(combo(jg(1)), &QComboBox::activated, this, [this] { supplierChosen(); });
    connect(pickSupplierButton, &QPushButton::clicked, this, &PricePage::pickSupplier);
    connect(pickMaterialButton, &QPushButton::clicked, this, &PricePage::pickMaterial);
    connect(byName, &QLineEdit::textChanged, this, [this] { search(true); });
    connect(bySpec, &QLineEdit::textChanged, this, [this] { search(false); });
    connect(m_grid, &ListGrid::currentRowChanged, this, &PricePage::showRow);
    connect(m_grid, &ListGrid::clicked, this, [this] { showRow(m_grid->currentRow()); });
    for (int n = 1; n <= 8; ++n)
        connect(key(n), &QAction::triggered, this, [this, n] { keyPressed(n); });
}

void PricePage::keyPressed(int n)
{
    switch (n) {
    case 1: startAdd(); break;
    case 2: import(); break;
    case 3: deleteKey(QStringLiteral("您确信要删除该信息？")); break;
    case 4: bulkDelete(); break;
    case 5: saveKey(); break;
    case 7: LoadTabList(); break;
    default: break; // 查询 and 退出 do nothing here; the window's own toolbar closes it
    }
}

void PricePage::reset()
{
    clearFields({txtJg(0), txtJg(1), txtJg(2), jg(0), jg(1), jg(2), jg(3), jg(4), jg(5), kUnit});
    enableKeys({1, 2, 4, 5, 6}, {3});
    fillGrid(m_grid, m_prices.all(), m_format);
    setEditState(EditState::Idle);
}

void PricePage::reload()
{
    // The second category and the brand keep their text.
    clearFields({txtJg(0), txtJg(1), txtJg(2), jg(0), jg(1), jg(2), jg(3), kUnit});
    enableKeyBoxes(true);
    combo(jg(0))->setEnabled(true);
    m_format = PriceList::kReloadFormat;
    fillGrid(m_grid, m_prices.all(), m_format);
    enableKeys({1, 2, 4, 5, 6}, {3});
}

void PricePage::enableKeyBoxes(bool on)
{
    for (int box : {1, 2, 3, 5})
        combo(jg(box))->setEnabled(on);
}

void PricePage::showSupplier(const QString& name)
{
    fillGrid(m_grid, m_prices.ofSupplier(name));
}

void PricePage::search(bool nameChanged)
{
    fillGrid(m_grid, m_prices.search(text(QStringLiteral("Txtmh(0)")), text(QStringLiteral("Txtmh(1)")), nameChanged));
}

void PricePage::startAdd()
{
    setEditState(EditState::Adding);
    clearFields({txtJg(0), txtJg(1), txtJg(2), jg(0), jg(1), jg(2), jg(3), jg(4), jg(5), kUnit});
    enableKeyBoxes(true);
    enableKeys({4, 5, 6}, {1, 2, 3});
    combo(jg(0))->setFocus(Qt::OtherFocusReason);
}

void PricePage::showRow(int row)
{
    if (row < 1 || row > m_grid->dataRows())
        return;
    const auto cell = [&](int col) { return m_grid->text(row, col).trimmed(); };
    setText(jg(1), cell(1));
    setText(jg(0), cell(2));
    setText(jg(4), cell(3));
    setText(jg(5), cell(4));
    setText(jg(2), cell(5));
    setText(jg(3), cell(6));
    setText(kUnit, cell(7));
    setText(txtJg(1), cell(8));
    setText(txtJg(2), cell(9));
    // The four values that name the price stay as shown.
    enableKeyBoxes(false);
    enableKeys({1, 2, 3, 4, 5, 6}, {});
    setEditState(EditState::Modifying);
}

void PricePage::fillOnFocus(int box)
{
    Db& db = m_ctx.db();
    const QString category = text(jg(0)).trimmed();
    switch (box) {
    case 0:
        FillCombo(db, combo(jg(0)), QStringLiteral("select distinct 类别 from 材料品名表"));
        break;
    case 4:
        if (category.isEmpty()) {
            showProblem({QStringLiteral("请选择一级类别！"), {}});
            return;
        }
        FillCombo(db, combo(jg(4)), QStringLiteral("select distinct 类别2 from 材料品名表 where 类别 = ?"), {category});
        break;
    case 2: {
        const QString category2 = text(jg(4)).trimmed();
        if (!category.isEmpty() && !category2.isEmpty())
            FillCombo(db, combo(jg(2)), QStringLiteral("select distinct 品名 from 材料品名表 where 类别 = ? and 类别2 = ?"),
                      {category, category2});
        else if (!category.isEmpty())
            FillCombo(db, combo(jg(2)), QStringLiteral("select distinct 品名 from 材料品名表 where 类别 = ?"), {category});
        else
            FillCombo(db, combo(jg(2)), QStringLiteral("select distinct 品名 from 材料品名表"));
        break;
    }
    case 3:
        if (text(jg(2)).isEmpty()) {
            showProblem({QStringLiteral("请选择品名！"), jg(2)});
            return;
        }
        FillCombo(db, combo(jg(3)), QStringLiteral("select distinct 规格 from 材料规格表 where 品名 = ?"),
                  {text(jg(2)).trimmed()});
        break;
    default: break;
    }
}

void PricePage::categoryChosen()
{
    findChild<QLabel*>(QStringLiteral("LabJG(1)"))
        ->setText(text(jg(0)).trimmed() == PriceList::kRentalCategory ? QStringLiteral("单位日租金") : QStringLiteral("单价"));
}

void PricePage::supplierChosen()
{
    const QString name = text(jg(1)).trimmed();
    if (name.isEmpty()) {
        showProblem({QStringLiteral("供应商名称不能为空！"), jg(1)});
        return;
    }
    setText(txtJg(0), QString::number(m_prices.nextNumber(name)));
}

void PricePage::pickSupplier()
{
    if (!m_pickers.supplier)
        return;
    setText(jg(1), m_pickers.supplier(m_ctx, 3, this));
    supplierChosen();
}

void PricePage::pickMaterial()
{
    // One stock item of the user's warehouses: its name, 规格 and unit.
    batch::ComboTarget name(combo(jg(2))), spec(combo(jg(3))), unit(combo(kUnit));
    batch::MaterialPickRequest request{
        9, batch::stockList(m_ctx.session(), {.order = batch::StockFilter::Order::ByCategory2Name}),
        QStringLiteral("单一选取")};
    request.targets.named = {{jg(2), &name}, {jg(3), &spec}, {kUnit, &unit}};
    batch::openMaterialPicker(m_ctx, request, this);
}

PriceForm PricePage::form() const
{
    return {text(jg(0)), text(jg(1)), text(jg(2)), text(jg(3)), text(jg(4)),
            text(jg(5)), text(kUnit), text(txtJg(1)), text(txtJg(2))};
}

CheckResult PricePage::check()
{
    PriceForm f = form();
    const CheckResult problem = PriceList::check(f);
    setText(txtJg(2), f.remark);
    return problem;
}

CheckResult PricePage::duplicate()
{
    if (!m_prices.exists(form()))
        return std::nullopt;
    return InputProblem{QStringLiteral("您要添加的信息已经存在，请核实"), {}};
}

SaveResult PricePage::write()
{
    PriceForm f = form();
    // Asked before the save's transaction opens.
    const bool syncRent = PriceList::asksRentSync(editState(), f) && m_ctx.prompt().ask(PriceList::kRentQuestion);
    return m_prices.save(editState(), f, syncRent);
}

void PricePage::import()
{
    const QString file = ChooseImportFile(m_ctx, kImportExplanation, this);
    if (!file.isEmpty()) {
        const ImportResult r = importPrices(m_ctx.db(), file);
        m_ctx.prompt().message(r.message, r.ok ? kAppTitle : kPromptCaption);
    }
    LoadTabList();
}

void PricePage::bulkDelete()
{
    PriceDeleteDialog dialog(m_ctx, m_pickers, this);
    m_ctx.modalRunner().run(dialog);
    LoadTabList();
}

} // namespace yq::suppliers
