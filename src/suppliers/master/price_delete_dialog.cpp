#include "suppliers/master/price_delete_dialog.h"

#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/field_events.h"
#include "suppliers/master/price_bulk_delete.h"
#include "ui/list_fill.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace yq::suppliers {

PriceDeleteDialog::PriceDeleteDialog(AppContext& ctx, const SupplierPickers& pickers, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_pickers(pickers)
{
    setObjectName(QStringLiteral("供应商价格删除"));
    setWindowTitle(QStringLiteral("供应商价格删除"));
    auto* layout = new QGridLayout(this);
    const std::pair<const char*, const char*> boxes[] = {{"Combo2", "供应商名称"}, {"Cmb(1)", "一级类别"},
                                                         {"Cmb(2)", "二级类别"},   {"Cmb(3)", "品牌"},
                                                         {"Combo1", "品名"},       {"Cmb(0)", "规格"}};
    int row = 0;
    for (const auto& [name, label] : boxes) {
        layout->addWidget(new QLabel(QString::fromUtf8(label), this), row, 0);
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        layout->addWidget(box, row, 1);
        shadeOnFocus(box);
        if (row > 0)
            onFocusIn(box, [this, box] { fillOnFocus(box); });
        ++row;
    }
    auto* pick = new QPushButton(QStringLiteral("..."), this);
    pick->setObjectName(QStringLiteral("Cmdgys"));
    pick->setEnabled(bool(pickers.supplier));
    layout->addWidget(pick, 0, 2);
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("Command2"));
    auto* quit = new QPushButton(QStringLiteral("退出"), this);
    quit->setObjectName(QStringLiteral("Command3"));
    layout->addWidget(ok, row, 1);
    layout->addWidget(quit, row, 2);
    ok->setAutoDefault(false);
    quit->setAutoDefault(false);

    FillCombo(ctx.db(), findChild<QComboBox*>(QStringLiteral("Combo2")),
              QStringLiteral("select 供应商名称 from 原材料供应商 order by 编号"));
    connect(pick, &QPushButton::clicked, this, &PriceDeleteDialog::pickSupplier);
    connect(ok, &QPushButton::clicked, this, &PriceDeleteDialog::DeletePrices);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
}

QString PriceDeleteDialog::boxText(const QString& name) const
{
    const auto* box = findChild<QComboBox*>(name);
    return box ? box->currentText() : QString();
}

void PriceDeleteDialog::fillOnFocus(QComboBox* box)
{
    Db& db = m_ctx.db();
    const QString name = box->objectName();
    if (name == QLatin1String("Combo1")) {
        FillCombo(db, box, QStringLiteral("select distinct 品名 from 材料价格表"));
    } else if (name == QLatin1String("Cmb(0)")) {
        const QString material = boxText(QStringLiteral("Combo1")).trimmed();
        if (material.isEmpty()) {
            m_ctx.prompt().message(QStringLiteral("请选择品名!"));
            return;
        }
        FillCombo(db, box, QStringLiteral("select distinct 规格 from 材料价格表 where 品名 = ?"), {material});
    } else if (name == QLatin1String("Cmb(1)")) {
        FillCombo(db, box, QStringLiteral("select distinct 类别 from 材料价格表"));
    } else if (name == QLatin1String("Cmb(2)")) {
        const QString category = boxText(QStringLiteral("Cmb(1)")).trimmed();
        if (category.isEmpty()) {
            m_ctx.prompt().message(QStringLiteral("请选择一级类别！"));
            return;
        }
        FillCombo(db, box, QStringLiteral("select distinct 类别2 from 材料价格表 where 类别 = ?"), {category});
    } else if (name == QLatin1String("Cmb(3)")) {
        FillCombo(db, box, QStringLiteral("select distinct 品牌 from 材料价格表"));
    }
}

void PriceDeleteDialog::pickSupplier()
{
    if (!m_pickers.supplier)
        return;
    auto* box = findChild<QComboBox*>(QStringLiteral("Combo2"));
    box->setCurrentIndex(-1);
    box->setEditText(m_pickers.supplier(m_ctx, 30, this));
}

void PriceDeleteDialog::DeletePrices()
{
    PriceDeleteFilters f;
    f.supplier = boxText(QStringLiteral("Combo2"));
    f.category = boxText(QStringLiteral("Cmb(1)"));
    f.category2 = boxText(QStringLiteral("Cmb(2)"));
    f.brand = boxText(QStringLiteral("Cmb(3)"));
    f.name = boxText(QStringLiteral("Combo1"));
    f.spec = boxText(QStringLiteral("Cmb(0)"));
    if (!f.any())
        return;
    if (const std::optional<int> deleted = deletePrices(m_ctx.db(), f))
        m_ctx.prompt().message(deletedMessage(*deleted));
}

} // namespace yq::suppliers
