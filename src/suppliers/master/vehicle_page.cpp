#include "suppliers/master/vehicle_page.h"

#include "session/app_context.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace yq::suppliers {

namespace {

const QString kSupplierBox = QStringLiteral("CmbGJ(0)");

const ControlArray gj{QStringLiteral("TxtGJ")};
} // namespace

VehiclePage::VehiclePage(AppContext& ctx, const SupplierPickers& pickers, QWidget* parent)
    : TabPage(ctx, QStringLiteral("Picture1(2)"), parent), m_register(ctx.db(), ctx.prompt()), m_pickers(pickers)
{
    addToolbar(QStringLiteral("TobarGJ"), {QStringLiteral("添加"), QStringLiteral("修改"), QStringLiteral("删除"),
                                           QStringLiteral("保存"), QStringLiteral("查询"), QStringLiteral("刷新")});
    QComboBox* supplier = addCombo(kSupplierBox, QStringLiteral("供应商名称："), 0, 0);
    auto* pick = new QPushButton(QStringLiteral("..."), this);
    pick->setObjectName(QStringLiteral("cmdgys(3)"));
    pick->setEnabled(bool(pickers.supplier));
    m_fields->addWidget(pick, 0, 2);
    // Never filled by any routine; kept so the tab's fields keep their numbers.
    addLine(gj(0), {}, 5, 0)->hide();
    addLine(gj(1), QStringLiteral("编号："), 1, 0)->setReadOnly(true); // drawn with the haulier, taken at save
    addLine(gj(2), QStringLiteral("运输工具名称："), 2, 0);
    addLine(gj(3), QStringLiteral("车牌号："), 3, 0);
    addLine(gj(4), QStringLiteral("标准货载量："), 4, 0)->setPlaceholderText(QStringLiteral("如：吨/立方米："));
    addLabel(QStringLiteral("平均运力单价："), 1, 3, QStringLiteral("Lab(0)"));
    QLineEdit* tripPrice = new QLineEdit(this);
    tripPrice->setObjectName(gj(5));
    m_fields->addWidget(tripPrice, 1, 4);
    addLabel(QStringLiteral("次/车"), 1, 5, QStringLiteral("Lab(1)"));
    m_grid = addGrid(QStringLiteral("MSFGJ"), VehicleRegister::kGridFormat, 0,
                     {1500, 2500, 2000, 2000, 2000, 2000});

    acceptNumericKeys(line(gj(4)), ctx.prompt());
    onFocusIn(supplier, [this, supplier] {
        FillCombo(m_ctx.db(), supplier, QStringLiteral("select distinct 供应商名称 from 原材料供应商"));
    });
    connect(supplier, &QComboBox::activated, this, [this] { supplierChosen(); });
    connect(pick, &QPushButton::clicked, this, &VehiclePage::pickSupplier);
    connect(m_grid, &ListGrid::currentRowChanged, this, &VehiclePage::showRow);
    connect(m_grid, &ListGrid::clicked, this, [this] { showRow(m_grid->currentRow()); });
    connect(key(1), &QAction::triggered, this, &VehiclePage::startAdd);
    connect(key(3), &QAction::triggered, this, [this] { deleteKey(QStringLiteral("您确信要删除该运输工具？")); });
    connect(key(4), &QAction::triggered, this, &VehiclePage::saveKey);
    connect(key(6), &QAction::triggered, this, &VehiclePage::LoadTabList);
}

void VehiclePage::reset()
{
    clearFields({gj(0), gj(1), gj(2), gj(3), gj(4), gj(5), kSupplierBox});
    enableKeys({1, 5, 6}, {2, 3, 4});
    fillGrid(m_grid, m_register.all());
    setEditState(EditState::Idle);
}

void VehiclePage::reload()
{
    // The trip price keeps its text.
    clearFields({gj(0), gj(1), gj(2), gj(3), gj(4), kSupplierBox});
    fillGrid(m_grid, m_register.all());
    enableKeys({1, 5, 6}, {2, 3, 4});
}

void VehiclePage::showSupplier(int number)
{
    fillGrid(m_grid, m_register.ofSupplier(number));
}

void VehiclePage::startAdd()
{
    setEditState(EditState::Adding);
    clearFields({gj(0), gj(1), gj(2), gj(3), gj(4), kSupplierBox});
    enableKeys({4, 5, 6}, {1, 2, 3});
    combo(kSupplierBox)->setFocus(Qt::OtherFocusReason);
}

void VehiclePage::showRow(int row)
{
    if (row < 1 || row > m_grid->dataRows())
        return;
    const auto cell = [&](int col) { return m_grid->text(row, col).trimmed(); };
    setText(kSupplierBox, cell(1));
    setText(gj(1), cell(0));
    setText(gj(2), cell(2));
    setText(gj(3), cell(3));
    setText(gj(4), cell(4));
    setText(gj(5), cell(5));
    showTripPrice(m_register.isTransportSupplier(cell(1)));
    enableKeys({1, 2, 3, 4, 5, 6}, {});
    setEditState(EditState::Modifying);
}

void VehiclePage::supplierChosen()
{
    const QString name = text(kSupplierBox).trimmed();
    if (name.isEmpty()) {
        showProblem({QStringLiteral("供应商名称不能为空！"), kSupplierBox});
        return;
    }
    showTripPrice(m_register.isTransportSupplier(name));
    setText(gj(1), QString::number(m_register.nextNumber(name)));
}

void VehiclePage::showTripPrice(bool on)
{
    for (const QString& name : {QStringLiteral("Lab(0)"), QStringLiteral("Lab(1)")})
        if (auto* label = findChild<QLabel*>(name))
            label->setVisible(on);
    line(gj(5))->setVisible(on);
}

void VehiclePage::pickSupplier()
{
    if (!m_pickers.supplier)
        return;
    setText(kSupplierBox, m_pickers.supplier(m_ctx, 3, this));
    supplierChosen();
}

VehicleForm VehiclePage::form() const
{
    return {text(kSupplierBox), text(gj(1)), text(gj(2)), text(gj(3)), text(gj(4)), text(gj(5))};
}

CheckResult VehiclePage::check()
{
    return VehicleRegister::check(form());
}

CheckResult VehiclePage::duplicate()
{
    if (!m_register.plateTaken(text(gj(3))))
        return std::nullopt;
    return InputProblem{QStringLiteral("您添加运输工具已经存在，请核实"), gj(3)};
}

SaveResult VehiclePage::write()
{
    VehicleForm f = form();
    const SaveResult r = m_register.save(editState(), f);
    setText(gj(5), f.tripPrice);
    setText(gj(1), f.number);
    return r;
}

} // namespace yq::suppliers
