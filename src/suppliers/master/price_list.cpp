#include "suppliers/master/price_list.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/transaction.h"

namespace yq::suppliers {

namespace {

// The four values that name a price. Rows saved without a brand may hold a
// null or an empty brand; both mean none.
const QString kKey = QStringLiteral("供应商名称 = ? and 品名 = ? and 规格 = ? and coalesce(品牌, '') = ?");

QVariantList keyOf(const PriceForm& f)
{
    return {f.supplier.trimmed(), f.name.trimmed(), f.spec.trimmed(), f.brand.trimmed()};
}

} // namespace

CheckResult PriceList::check(PriceForm& form)
{
    const std::pair<const QString*, const char*> required[] = {
        {&form.supplier, "CmbJG(1)"}, {&form.name, "CmbJG(2)"}, {&form.spec, "CmbJG(3)"}};
    for (const auto& [text, control] : required)
        if (text->trimmed().isEmpty())
            return InputProblem{QStringLiteral("请把信息填写完整！"), QString::fromLatin1(control)};
    // A price of blanks passes: it is saved as 0.
    if (form.price.isEmpty())
        return InputProblem{QStringLiteral("单位平均价格必须填写！"), QStringLiteral("TxtJG(1)")};
    if (form.remark.trimmed().isEmpty())
        form.remark = QStringLiteral("无");
    return std::nullopt;
}

bool PriceList::exists(const PriceForm& form)
{
    return m_db.exists(QStringLiteral("select 1 from 材料价格表 where ") + kKey, keyOf(form));
}

int PriceList::nextNumber(const QString& supplier)
{
    m_db.keepAlive();
    return static_cast<int>(m_db.sumValue(QStringLiteral("select max(a.编号) from 材料价格表 a, 原材料供应商 b "
                                                         "where b.编号 = a.供应商编号 and b.供应商名称 = ?"),
                                          {supplier.trimmed()})) +
           1;
}

bool PriceList::asksRentSync(EditState state, const PriceForm& form)
{
    return state == EditState::Modifying && form.category.trimmed() == kRentalCategory;
}

SaveResult PriceList::save(EditState state, PriceForm& form, bool syncRent)
{
    if (state != EditState::Adding && state != EditState::Modifying && state != EditState::Deleting)
        return SaveResult::failed();
    m_db.keepAlive();
    const double price = numberOf(form.price);
    Transaction tx(m_db);
    if (!tx.ok())
        return SaveResult::failed();
    const bool rental = form.category.trimmed() == kRentalCategory;
    if (rental && (state == EditState::Adding || (state == EditState::Modifying && syncRent))) {
        // Every 规格, site and settlement state of the material takes the new rent.
        if (m_db.exec(QStringLiteral("update 租赁明细表 set 日租金 = ? where 姓名 = ? and 品名 = ?"),
                      {price, form.supplier.trimmed(), form.name.trimmed()}) < 0)
            return SaveResult::failed();
    }
    int written = -1;
    if (state == EditState::Adding) {
        written = m_db.exec(QStringLiteral("insert into 材料价格表 (供应商名称, 类别, 类别2, 品牌, 品名, 规格, 单位, 单位平均价格, 备注) "
                                           "values (?,?,?,?,?,?,?,?,?)"),
                            {form.supplier.trimmed(), form.category.trimmed(), form.category2.trimmed(),
                             form.brand.trimmed(), form.name.trimmed(), form.spec.trimmed(), form.unit.trimmed(), price,
                             form.remark.trimmed()});
    } else if (state == EditState::Modifying) {
        written = m_db.exec(QStringLiteral("update 材料价格表 set 类别 = ?, 类别2 = ?, 单位平均价格 = ?, 备注 = ?, 单位 = ? where ") + kKey,
                            QVariantList{form.category.trimmed(), form.category2.trimmed(), price,
                                         form.remark.trimmed(), form.unit.trimmed()} +
                                keyOf(form));
    } else {
        written = m_db.exec(QStringLiteral("delete from 材料价格表 where ") + kKey, keyOf(form));
    }
    if (written < 1 || !tx.commit())
        return SaveResult::failed();
    return SaveResult::done();
}

GridRows PriceList::rows(const QString& condition, const QVariantList& args)
{
    return readGridRows(m_db,
                        QStringLiteral("select 供应商名称, 类别, 类别2, 品牌, 品名, 规格, 单位平均价格, 备注, 单位 from 材料价格表") +
                            condition,
                        args,
                        {QStringLiteral("供应商名称"), QStringLiteral("类别"), QStringLiteral("类别2"),
                         QStringLiteral("品牌"), QStringLiteral("品名"), QStringLiteral("规格"), QStringLiteral("单位"),
                         QStringLiteral("单位平均价格"), QStringLiteral("备注")});
}

GridRows PriceList::all()
{
    return rows({}, {});
}

GridRows PriceList::ofSupplier(const QString& supplier)
{
    return rows(QStringLiteral(" where 供应商名称 = ?"), {supplier.trimmed()});
}

GridRows PriceList::search(const QString& nameText, const QString& specText, bool nameChanged)
{
    const Backend b = m_db.backend();
    const QString byName = dialect::containsCi(b, QStringLiteral("品名"));
    const QString bySpec = dialect::containsCi(b, QStringLiteral("规格"));
    const QString name = nameText.trimmed();
    const QString spec = specText.trimmed();
    if (nameChanged)
        return rows(QStringLiteral(" where ") + byName, {dialect::containsPattern(name)});
    if (!name.isEmpty())
        return rows(QStringLiteral(" where ") + byName + QStringLiteral(" and ") + bySpec,
                    {dialect::containsPattern(name), dialect::containsPattern(spec)});
    return rows(QStringLiteral(" where ") + bySpec, {dialect::containsPattern(spec)});
}

} // namespace yq::suppliers
