#pragma once

#include "suppliers/master/tab_logic.h"

#include <QString>

namespace yq {
class Db;
class Prompt;
} // namespace yq

namespace yq::suppliers {

// The fields of the vehicle tab.
struct VehicleForm {
    QString supplier;  // CmbGJ(0): the haulier's 供应商名称
    QString number;    // TxtGJ(1): 编号 within the haulier
    QString vehicle;   // TxtGJ(2): 运输工具
    QString plate;     // TxtGJ(3): 车牌号
    QString load;      // TxtGJ(4): 标准货载
    QString tripPrice; // TxtGJ(5): 运力平均单价
};

// The hauliers' vehicles 运输工具表: the vehicle tab's check, save, lookups and lists.
class VehicleRegister {
public:
    VehicleRegister(Db& db, Prompt& prompt) : m_db(db), m_prompt(prompt) {}

    static CheckResult check(const VehicleForm& form);
    // The plate is registered already, for whichever haulier.
    bool plateTaken(const QString& plate);
    // The number a vehicle of that haulier would get: one above his
    // highest, 1 for his first (or for a name no supplier has).
    int nextNumber(const QString& supplier);
    // Whether the named supplier is a haulier (the fourth kind flag); a
    // name without a supplier is not.
    bool isTransportSupplier(const QString& supplier);

    // Adds, modifies or deletes the vehicle of form.number under the haulier
    // named in the form. A new vehicle takes the haulier's next number inside
    // the save (written back into the form); an empty trip price is saved as
    // 0 and shown so. A haulier name without a supplier is refused with the
    // user told; a vehicle the haulier has not (another haulier's vehicle, or
    // one deleted meanwhile) is neither modified nor deleted: the save fails.
    SaveResult save(EditState state, VehicleForm& form);

    // Grid rows: 编号, 供应商名称, 运输工具, 车牌号, 标准货载, 运力平均单价.
    GridRows all();
    GridRows ofSupplier(int supplierNumber);

    static inline const QString kGridFormat =
        QStringLiteral("^编号|供应商名称|^运输工具名称|^车牌号|^标准货载量|^运力平均单价");

private:
    GridRows rows(const QString& condition, const QVariantList& args);

    Db& m_db;
    Prompt& m_prompt;
};

} // namespace yq::suppliers
