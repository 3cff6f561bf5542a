#include "suppliers/master/vehicle_register.h"

#include "db/db.h"
#include "db/dialect.h"
#include "db/transaction.h"
#include "lookups/lookups.h"
#include "seams/prompt.h"

namespace yq::suppliers {

namespace {

const QString kNotRegistered = QStringLiteral("你没有登记该供应商信息或该供应商信息已经被删除！");

const QString kHighestOfSupplier = QStringLiteral(
    "select max(a.编号) from 运输工具表 a, 原材料供应商 b where b.编号 = a.供应商编号 and b.供应商名称 = ?");

// A typed load such as "1.2.3" is no number; the column would refuse it.
std::optional<double> loadValue(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace

CheckResult VehicleRegister::check(const VehicleForm& form)
{
    const std::pair<const QString*, const char*> required[] = {
        {&form.vehicle, "TxtGJ(2)"}, {&form.plate, "TxtGJ(3)"}, {&form.load, "TxtGJ(4)"}};
    for (const auto& [text, control] : required)
        if (text->trimmed().isEmpty())
            return InputProblem{QStringLiteral("请把信息填写完整！"), QString::fromLatin1(control)};
    if (form.supplier.trimmed().isEmpty())
        return InputProblem{QStringLiteral("供应商名称不能为空！"), QStringLiteral("CmbGJ(0)")};
    return std::nullopt;
}

bool VehicleRegister::plateTaken(const QString& plate)
{
    return m_db.exists(QStringLiteral("select 1 from 运输工具表 where 车牌号 = ?"), {plate.trimmed()});
}

int VehicleRegister::nextNumber(const QString& supplier)
{
    m_db.keepAlive();
    return static_cast<int>(m_db.sumValue(kHighestOfSupplier, {supplier.trimmed()})) + 1;
}

bool VehicleRegister::isTransportSupplier(const QString& supplier)
{
    const QVariant flags =
        m_db.firstValue(QStringLiteral("select 类别 from 原材料供应商 where 供应商名称 = ?"), {supplier.trimmed()});
    const QString text = isNothing(flags) ? QString() : flags.toString();
    return text.size() >= 4 && text[3] == QLatin1Char('1');
}

SaveResult VehicleRegister::save(EditState state, VehicleForm& form)
{
    if (state != EditState::Adding && state != EditState::Modifying && state != EditState::Deleting)
        return SaveResult::failed();
    m_db.keepAlive();
    // Asked before the transaction: the lookup tells the user when the name is unknown.
    const std::optional<QString> found = GetNoByName(m_db, m_prompt, NoByName::Supplier, form.supplier);
    if (!found)
        return SaveResult::failed();
    if (found->isEmpty())
        return SaveResult::failed(kNotRegistered);
    const int haulier = found->toInt();
    if (form.tripPrice.isEmpty())
        form.tripPrice = QStringLiteral("0");

    Transaction tx(m_db);
    if (!tx.ok())
        return SaveResult::failed();
    int written = -1;
    if (state == EditState::Deleting) {
        written = m_db.exec(QStringLiteral("delete from 运输工具表 where 编号 = ? and 供应商编号 = ?"),
                            {wholeNumberOf(form.number), haulier});
    } else {
        const std::optional<double> load = loadValue(form.load);
        if (!load)
            return SaveResult::failed();
        const QVariantList values = {form.vehicle.trimmed(), form.plate.trimmed(), *load, numberOf(form.tripPrice)};
        if (state == EditState::Adding) {
            // The number shown when the haulier was chosen may have been taken since.
            if (!dialect::lockForTransaction(m_db, QStringLiteral("运输工具表|编号|%1").arg(haulier)))
                return SaveResult::failed();
            const QVariant high =
                m_db.firstValue(QStringLiteral("select max(编号) from 运输工具表 where 供应商编号 = ?"), {haulier});
            const int number = (isNothing(high) ? 0 : high.toInt()) + 1;
            written = m_db.exec(QStringLiteral("insert into 运输工具表 (编号, 供应商编号, 运输工具, 车牌号, 标准货载, 运力平均单价) "
                                               "values (?,?,?,?,?,?)"),
                                QVariantList{number, haulier} + values);
            if (written == 1)
                form.number = QString::number(number);
        } else {
            // The condition names the haulier chosen now: another haulier's vehicle is not touched.
            written = m_db.exec(QStringLiteral("update 运输工具表 set 运输工具 = ?, 车牌号 = ?, 标准货载 = ?, 运力平均单价 = ? "
                                               "where 编号 = ? and 供应商编号 = ?"),
                                values + QVariantList{wholeNumberOf(form.number), haulier});
        }
    }
    if (written < 1 || !tx.commit())
        return SaveResult::failed();
    return SaveResult::done();
}

GridRows VehicleRegister::rows(const QString& condition, const QVariantList& args)
{
    return readGridRows(m_db,
                        QStringLiteral("select a.编号, b.供应商名称, a.运输工具, a.车牌号, a.标准货载, a.运力平均单价 "
                                       "from 运输工具表 a, 原材料供应商 b where b.编号 = a.供应商编号") +
                            condition + QStringLiteral(" order by a.供应商编号, a.编号"),
                        args,
                        {QStringLiteral("编号"), QStringLiteral("供应商名称"), QStringLiteral("运输工具"),
                         QStringLiteral("车牌号"), QStringLiteral("标准货载"), QStringLiteral("运力平均单价")});
}

GridRows VehicleRegister::all()
{
    return rows({}, {});
}

GridRows VehicleRegister::ofSupplier(int supplierNumber)
{
    return rows(QStringLiteral(" and a.供应商编号 = ?"), {supplierNumber});
}

} // namespace yq::suppliers
