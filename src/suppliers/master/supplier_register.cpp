#include "suppliers/master/supplier_register.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/transaction.h"

#include <optional>

namespace yq::suppliers {

namespace {

const QStringList kGridColumns = {
    QStringLiteral("编号"),     QStringLiteral("类别"),     QStringLiteral("供应商名称"), QStringLiteral("姓名"),
    QStringLiteral("法人职务"), QStringLiteral("邮政编号"), QStringLiteral("电话"),       QStringLiteral("地址"),
    QStringLiteral("付款限额"), QStringLiteral("银行"),     QStringLiteral("银行帐号"),   QStringLiteral("核算标志"),
    QStringLiteral("信用代码"), QStringLiteral("票据类型"), QStringLiteral("税率"),       QStringLiteral("信用评级"),
    QStringLiteral("信用更新日期"), QStringLiteral("考核单编号")};

// Line breaks pasted into the name would make two suppliers of one name.
QString withoutLineBreaks(QString text)
{
    return text.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

// What may refer to a supplier, by number or by name, and how the refusal
// names it. Documents name their supplier in their own column.
struct Reference {
    const char* table;
    const char* numberColumn; // nullptr: by name only
    const char* nameColumn;   // nullptr: by number only
    const char* what;
};
const Reference kReferences[] = {
    {"运输工具表", "供应商编号", nullptr, "运输工具"},
    {"材料价格表", "供应商编号", "供应商名称", "材料价格"},
    {"供销合同表", nullptr, "乙方", "供销合同"},
    {"材料入库表", nullptr, "姓名", "入库单"},
    {"大材直进直出表", nullptr, "姓名", "直进直出单"},
    {"运力明细表", nullptr, "姓名", "运力明细"},
    {"租赁明细表", nullptr, "姓名", "租赁单"},
    {"设备租赁表", nullptr, "供应商名称", "设备租赁"},
    {"固定资产管理表", nullptr, "供应商名称", "固定资产"},
    {"供应商帐目明细", nullptr, "姓名", "付款记录"},
    {"供应商结算表", nullptr, "姓名", "结算单"},
};

// What refers to the supplier of that number, in the order above; nullopt
// when a lookup failed. Inside the delete's transaction.
std::optional<QStringList> referencesTo(Db& db, int number)
{
    // The vehicle register numbers a haulier's vehicles under this key.
    if (!dialect::lockForTransaction(db, QStringLiteral("运输工具表|编号|%1").arg(number)))
        return std::nullopt;
    const QVariant name = db.firstValue(QStringLiteral("select 供应商名称 from 原材料供应商 where 编号 = ?"), {number});
    QStringList found;
    for (const Reference& r : kReferences) {
        QStringList tests;
        QVariantList args;
        if (r.numberColumn) {
            tests << QString::fromUtf8(r.numberColumn) + QStringLiteral(" = ?");
            args << number;
        }
        if (r.nameColumn && !name.toString().isEmpty()) {
            tests << QString::fromUtf8(r.nameColumn) + QStringLiteral(" = ?");
            args << name.toString();
        }
        if (tests.isEmpty())
            continue;
        const QVariant hit = db.firstValue(QStringLiteral("select count(*) from ") + QString::fromUtf8(r.table) +
                                               QStringLiteral(" where ") + tests.join(QStringLiteral(" or ")),
                                           args);
        if (!hit.isValid())
            return std::nullopt;
        if (hit.toInt() > 0)
            found << QString::fromUtf8(r.what);
    }
    return found;
}

} // namespace

CheckResult SupplierRegister::check(SupplierForm& form)
{
    if (const auto problem = kindProblem(form.kinds))
        return InputProblem{*problem, {}};
    form.name = withoutLineBreaks(form.name).trimmed();
    if (form.name.isEmpty())
        return InputProblem{QStringLiteral("供应商名称不能为空！"), QStringLiteral("Txt(1)")};
    if (form.contact.trimmed().isEmpty())
        form.contact = form.name;
    if (form.paymentLimit.trimmed().isEmpty())
        form.paymentLimit = QStringLiteral("100");
    return std::nullopt;
}

bool SupplierRegister::nameTaken(const QString& name)
{
    return m_db.exists(QStringLiteral("select 1 from 原材料供应商 where 供应商名称 = ?"),
                       {withoutLineBreaks(name).trimmed()});
}

int SupplierRegister::nextNumber()
{
    m_db.keepAlive();
    return static_cast<int>(m_db.sumValue(QStringLiteral("select max(编号) from 原材料供应商"))) + 1;
}

SaveResult SupplierRegister::save(EditState state, SupplierForm& form)
{
    if (state != EditState::Adding && state != EditState::Modifying && state != EditState::Deleting)
        return SaveResult::failed();
    m_db.keepAlive();
    form.name = withoutLineBreaks(form.name);
    const QVariantList values = {kindFlags(form.kinds),
                                 form.name.trimmed(),
                                 form.contact.trimmed(),
                                 form.position.trimmed(),
                                 form.postcode.trimmed(),
                                 form.phone.trimmed(),
                                 form.address.trimmed(),
                                 numberOf(form.paymentLimit),
                                 form.bank.trimmed(),
                                 form.account.trimmed(),
                                 form.costAccounting ? 1 : 0,
                                 form.creditCode.trimmed(),
                                 form.invoiceType.trimmed(),
                                 form.taxRate.trimmed()};
    Transaction tx(m_db);
    if (!tx.ok())
        return SaveResult::failed();
    int written = -1;
    if (state == EditState::Adding) {
        // Two copies adding at once must not both take the same number.
        if (!dialect::lockForTransaction(m_db, QStringLiteral("原材料供应商|编号")))
            return SaveResult::failed();
        const QVariant high = m_db.firstValue(QStringLiteral("select max(编号) from 原材料供应商"));
        const int number = (isNothing(high) ? 0 : high.toInt()) + 1;
        written = m_db.exec(QStringLiteral("insert into 原材料供应商 (编号, 类别, 供应商名称, 姓名, 法人职务, 邮政编号, 电话, 地址, "
                                           "付款限额, 银行, 银行帐号, 核算标志, 信用代码, 票据类型, 税率) "
                                           "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                            QVariantList{number} + values);
        if (written == 1)
            form.number = QString::number(number);
    } else if (state == EditState::Modifying) {
        written = m_db.exec(QStringLiteral("update 原材料供应商 set 类别 = ?, 供应商名称 = ?, 姓名 = ?, 法人职务 = ?, 邮政编号 = ?, "
                                           "电话 = ?, 地址 = ?, 付款限额 = ?, 银行 = ?, 银行帐号 = ?, 核算标志 = ?, 信用代码 = ?, "
                                           "票据类型 = ?, 税率 = ? where 编号 = ?"),
                            values + QVariantList{wholeNumberOf(form.number)});
    } else {
        const int number = wholeNumberOf(form.number);
        const std::optional<QStringList> users = referencesTo(m_db, number);
        if (!users)
            return SaveResult::failed();
        // Its vehicles, prices and documents would be left naming nobody.
        if (!users->isEmpty())
            return SaveResult::failed(QStringLiteral("该供应商已有") + users->join(QStringLiteral("、")) +
                                      QStringLiteral("，不能删除！"));
        written = m_db.exec(QStringLiteral("delete from 原材料供应商 where 编号 = ?"), {number});
    }
    // No row: another user deleted the supplier meanwhile; nothing was saved.
    if (written < 1 || !tx.commit())
        return SaveResult::failed();
    return SaveResult::done();
}

GridRows SupplierRegister::sideList()
{
    return readGridRows(m_db, QStringLiteral("select 编号, 类别, 供应商名称 from 原材料供应商 order by 编号"), {},
                        {QStringLiteral("编号"), QStringLiteral("类别"), QStringLiteral("供应商名称")});
}

GridRows SupplierRegister::gridRows(const QString& sql, const QVariantList& args)
{
    return readGridRows(m_db, sql, args, kGridColumns, [](const QString& column, const QVariant& v) -> std::optional<QString> {
        if (column != QStringLiteral("核算标志") || isNothing(v))
            return std::nullopt;
        return v.toInt() != 0 ? QStringLiteral("True") : QStringLiteral("False");
    });
}

GridRows SupplierRegister::all(bool byNumber)
{
    return gridRows(byNumber ? QStringLiteral("select * from 原材料供应商 order by 编号")
                             : QStringLiteral("select * from 原材料供应商"),
                    {});
}

GridRows SupplierRegister::one(int number)
{
    return gridRows(QStringLiteral("select * from 原材料供应商 where 编号 = ?"), {number});
}

GridRows SupplierRegister::nameContains(const QString& text)
{
    return gridRows(QStringLiteral("select * from 原材料供应商 where ") +
                        dialect::containsCi(m_db.backend(), QStringLiteral("供应商名称")),
                    {dialect::containsPattern(text.trimmed())});
}

} // namespace yq::suppliers
