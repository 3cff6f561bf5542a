#pragma once

#include "suppliers/master/supplier_kinds.h"
#include "suppliers/master/tab_logic.h"

#include <QString>

namespace yq {
class Db;
} // namespace yq

namespace yq::suppliers {

// The fields of the supplier tab as the user filled them.
struct SupplierForm {
    QString number;        // Txt(0): 编号
    KindSelection kinds{}; // List1
    QString name;          // Txt(1): 供应商名称
    QString contact;       // Txt(2): 姓名 (legal person or contact)
    QString position;      // Txt(3): 法人职务
    QString postcode;      // Txt(4)
    QString phone;         // Txt(5)
    QString address;       // Txt(6)
    QString paymentLimit;  // Txt(7): 付款限额, percent of the delivered value
    QString bank;          // Txt(8)
    QString account;       // Txt(9)
    QString creditCode;    // Txt(10)
    QString invoiceType;   // Cmb(0)
    QString taxRate;       // Cmb(1)
    bool costAccounting = true; // Check: 核算标志
};

// The supplier register 原材料供应商: the supplier tab's check, save and lists.
class SupplierRegister {
public:
    explicit SupplierRegister(Db& db) : m_db(db) {}

    // The input check before a save: a valid choice of kinds and a name.
    // Fills the defaults: the contact becomes the name, the payment limit
    // 100; line breaks leave the name.
    static CheckResult check(SupplierForm& form);
    // A supplier of that name exists already (a new one is refused).
    bool nameTaken(const QString& name);
    // The number 添加 shows: one above the highest, 1 for the first.
    int nextNumber();

    // Adds (under the next number, taken inside the save and written back
    // into the form), modifies or deletes the supplier of form.number.
    // A modification or deletion that finds no such supplier fails.
    SaveResult save(EditState state, SupplierForm& form);

    // The supplier list at the left: 编号, 类别, 供应商名称 by number.
    GridRows sideList();
    // Rows of the supplier grid (18 columns, 核算标志 as "True"/"False"):
    // all, ordered by number or in the database's order, one supplier, or
    // the suppliers whose name contains a text.
    GridRows all(bool byNumber);
    GridRows one(int number);
    GridRows nameContains(const QString& text);

    static inline const QString kGridFormat = QStringLiteral(
        "^ 编号|类别|供应商名称|法人代表|法人职务|邮政编号|联系电话|地址|付款限额|银行名称|帐号|^核算标志|^信用代码|^票据类型|^税率|^"
        "信用评级|^信用更新日期|^考核单号");
    static inline const QString kSideListFormat = QStringLiteral("^编号|^供应商类别|<供应商名称");

private:
    GridRows gridRows(const QString& sql, const QVariantList& args);

    Db& m_db;
};

} // namespace yq::suppliers
