#include "suppliers/master/supplier_page.h"

#include "report/show_report.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/field_events.h"
#include "suppliers/master/master_imports.h"
#include "ui/list_grid.h"
#include "ui/sheet_file_picker.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolBar>

namespace yq::suppliers {

namespace {

const ControlArray txt{QStringLiteral("Txt")};
QStringList fieldNames()
{
    QStringList names;
    for (int i = 0; i <= 13; ++i)
        names << txt(i);
    return names << QStringLiteral("Cmb(0)") << QStringLiteral("Cmb(1)") << QStringLiteral("CmbGYSH");
}

} // namespace

SupplierPage::SupplierPage(AppContext& ctx, QWidget* parent)
    : TabPage(ctx, QStringLiteral("Picture1(0)"), parent), m_register(ctx.db())
{
    addToolbar(QStringLiteral("TobarGYSH"),
                               {QStringLiteral("添加"), QStringLiteral("修改"), QStringLiteral("删除"), QStringLiteral("保存"),
                                QStringLiteral("查询"), QStringLiteral("刷新"), QStringLiteral("打印"), QStringLiteral("导入")});
    const QStringList labels = {QStringLiteral("编号："),       QStringLiteral("供应商名称："), QStringLiteral("法人(联系人)："),
                                QStringLiteral("法人职务："),   QStringLiteral("邮政编号："),   QStringLiteral("联系电话："),
                                QStringLiteral("地址："),       QStringLiteral("付款限额："),   QStringLiteral("银行名称："),
                                QStringLiteral("帐号："),       QStringLiteral("三证合一："),   QStringLiteral("信用评级："),
                                QStringLiteral("信用更新日期："), QStringLiteral("考核单号：")};
    for (int i = 0; i <= 13; ++i)
        addLine(txt(i), labels[i], i / 2, (i % 2) * 3);
    addLabel(QStringLiteral("%（占材料价款）"), 3, 5);
    // The number is taken at save; the rating fields are written by the appraisal sheets.
    for (int i : {0, 11, 12, 13})
        line(txt(i))->setReadOnly(true);
    addCombo(QStringLiteral("Cmb(0)"), QStringLiteral("票据类型："), 7, 0,
             {QStringLiteral("增值税专用发票"), QStringLiteral("增值税普通发票"), QStringLiteral("普通发票"),
              QStringLiteral("收据"), QStringLiteral("白条")});
    addCombo(QStringLiteral("Cmb(1)"), QStringLiteral("税率："), 7, 3,
             {QStringLiteral("13%"), QStringLiteral("3%"), QStringLiteral("6%"), QStringLiteral("11%"),
              QStringLiteral("4%"), QStringLiteral("10%"), QStringLiteral("17%")});
    addCombo(QStringLiteral("CmbGYSH"), QStringLiteral("供应商类别："), 8, 0,
             {QStringLiteral("大材"), QStringLiteral("零星材料"), QStringLiteral("租赁材料"), QStringLiteral("运输")});
    m_costAccounting = new QCheckBox(QStringLiteral("参与成本核算"), this);
    m_costAccounting->setObjectName(QStringLiteral("Check"));
    m_fields->addWidget(m_costAccounting, 8, 4);
    addLabel(QStringLiteral("提供材料或服务的类别："), 0, 6);
    m_kinds = new QListWidget(this);
    m_kinds->setObjectName(QStringLiteral("List1"));
    m_kinds->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const QString& item : kSupplierKindItems)
        m_kinds->addItem(item);
    m_kinds->setMaximumHeight(90);
    m_fields->addWidget(m_kinds, 1, 6, 3, 1);
    addLabel(QStringLiteral("3.信用评级是根据供应商考核单自动判定评级的。"), 9, 0)->setWordWrap(true);
    QLineEdit* search = addLine(QStringLiteral("TxtGys"), QStringLiteral("供应名称模糊查询"), 10, 0);

    m_grid = addGrid(QStringLiteral("MSFGYSH"), SupplierRegister::kGridFormat, 0,
                     {900, 1200, 2500, 1500, 1500, 1500, 2000, 2000, 1000, 2000, 2000, 900, 1200, 1000, 1000});

    QLineEdit* limit = line(txt(7));
    acceptNumericKeys(limit, ctx.prompt());
    onFocusOut(limit, [this] { checkLimitLength(); });
    connect(search, &QLineEdit::textChanged, this,
            [this](const QString& text) { fillGrid(m_grid, m_register.nameContains(text)); });
    connect(m_grid, &ListGrid::currentRowChanged, this, &SupplierPage::showRow);
    connect(m_grid, &ListGrid::clicked, this, [this] { showRow(m_grid->currentRow()); });
    for (int n = 1; n <= 8; ++n)
        connect(key(n), &QAction::triggered, this, [this, n] { keyPressed(n); });
}

void SupplierPage::keyPressed(int n)
{
    switch (n) {
    case 1: startAdd(); break;
    case 3: deleteKey(QStringLiteral("您确信要删除该供应商？")); break;
    case 4: saveKey(); break;
    case 6:
        emit suppliersChanged();
        LoadTabList();
        break;
    case 7: print(); break;
    case 8: import(); break;
    default: break; // 修改 and 查询: a record is modified by choosing it in the list
    }
}

void SupplierPage::reset()
{
    clearFields(fieldNames());
    m_kinds->clearSelection();
    fillGrid(m_grid, m_register.all(true));
    enableKeys({1, 5, 6}, {2, 3, 4});
    setEditState(EditState::Idle);
}

void SupplierPage::reload()
{
    clearFields(fieldNames());
    m_kinds->clearSelection();
    m_costAccounting->setChecked(false);
    fillGrid(m_grid, m_register.all(false));
    enableKeys({1, 5, 6}, {2, 3, 4});
}

void SupplierPage::showOnly(int number)
{
    fillGrid(m_grid, m_register.one(number));
}

void SupplierPage::startAdd()
{
    setEditState(EditState::Adding);
    clearFields(fieldNames());
    line(txt(1))->setEnabled(true);
    setText(txt(0), QString::number(m_register.nextNumber()));
    enableKeys({4, 5, 6}, {1, 2, 3});
    m_costAccounting->setChecked(true);
}

void SupplierPage::showRow(int row)
{
    if (row < 1 || row > m_grid->dataRows())
        return;
    const auto cell = [&](int col) { return m_grid->text(row, col).trimmed(); };
    setText(txt(0), cell(0));
    ShowKindFlags();
    line(txt(1))->setEnabled(false);
    const int columns[] = {2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int i = 1; i <= 9; ++i)
        setText(txt(i), cell(columns[i - 1]));
    setText(txt(11), cell(15));
    setText(txt(12), cell(16));
    setText(txt(13), cell(17));
    // Another text (an empty cell) leaves the box as it was.
    if (cell(11) == QLatin1String("True"))
        m_costAccounting->setChecked(true);
    else if (cell(11) == QLatin1String("False"))
        m_costAccounting->setChecked(false);
    setText(txt(10), cell(12));
    setText(QStringLiteral("Cmb(0)"), cell(13));
    setText(QStringLiteral("Cmb(1)"), cell(14));
    enableKeys({1, 2, 3, 4, 5, 6}, {});
    setEditState(EditState::Modifying);
}

void SupplierPage::ShowKindFlags()
{
    m_kinds->clearSelection();
    const KindSelection kinds = kindsOf(m_grid->text(m_grid->currentRow(), 1));
    for (int i = 0; i < 4; ++i)
        m_kinds->item(i)->setSelected(kinds[i]);
}

SupplierForm SupplierPage::form() const
{
    SupplierForm f;
    f.number = text(txt(0));
    for (int i = 0; i < 4; ++i)
        f.kinds[i] = m_kinds->item(i)->isSelected();
    f.name = text(txt(1));
    f.contact = text(txt(2));
    f.position = text(txt(3));
    f.postcode = text(txt(4));
    f.phone = text(txt(5));
    f.address = text(txt(6));
    f.paymentLimit = text(txt(7));
    f.bank = text(txt(8));
    f.account = text(txt(9));
    f.creditCode = text(txt(10));
    f.invoiceType = text(QStringLiteral("Cmb(0)"));
    f.taxRate = text(QStringLiteral("Cmb(1)"));
    f.costAccounting = m_costAccounting->isChecked();
    return f;
}

CheckResult SupplierPage::check()
{
    SupplierForm f = form();
    const CheckResult problem = SupplierRegister::check(f);
    setText(txt(1), f.name);
    setText(txt(2), f.contact);
    setText(txt(7), f.paymentLimit);
    return problem;
}

CheckResult SupplierPage::duplicate()
{
    if (!m_register.nameTaken(text(txt(1))))
        return std::nullopt;
    return InputProblem{QStringLiteral("您添加或修改的供应商已经存在，请核实"), txt(1)};
}

SaveResult SupplierPage::write()
{
    SupplierForm f = form();
    const SaveResult r = m_register.save(editState(), f);
    setText(txt(1), f.name);
    if (r.ok)
        setText(txt(0), f.number);
    return r;
}

void SupplierPage::afterWrite()
{
    emit suppliersChanged();
}

void SupplierPage::print()
{
    // The supplier table itself is the report's data.
    ShowReport(m_ctx, QStringLiteral("原材料供应商"), QStringLiteral("GYSmx.rpt"));
}

void SupplierPage::import()
{
    const QString file = ChooseImportFile(m_ctx, kImportExplanation, this);
    if (file.isEmpty())
        return;
    const ImportResult r = importSuppliers(m_ctx.db(), file);
    m_ctx.prompt().message(r.message, r.ok ? kAppTitle : kPromptCaption);
    LoadTabList();
}

void SupplierPage::checkLimitLength()
{
    QLineEdit* limit = line(txt(7));
    if (limit->text().size() <= 4)
        return;
    m_ctx.prompt().message(QStringLiteral("数字位数不能大于4位！"));
    limit->setFocus(Qt::OtherFocusReason);
}

} // namespace yq::suppliers
