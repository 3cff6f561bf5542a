#pragma once

#include <QString>

#include <array>
#include <optional>

namespace yq::suppliers {

// The four kinds a supplier may be, in the order of 原材料供应商.类别's
// characters and of the kind list of the supplier tab.
inline const std::array<QString, 4> kSupplierKindItems = {
    QStringLiteral("材料"), QStringLiteral("机械设备(固定资产)"), QStringLiteral("租赁材料或租赁设备"),
    QStringLiteral("运输")};

enum SupplierKind { KindMaterial = 0, KindMachinery = 1, KindRental = 2, KindTransport = 3 };

using KindSelection = std::array<bool, 4>;

// KindFlags: "1" for a chosen kind, "0" otherwise ("1100").
QString kindFlags(const KindSelection& kinds);
// The kinds a stored 类别 names: a position counts when its character is "1".
KindSelection kindsOf(const QString& flags);
// Whether the stored flags mark the kind (a missing position does not).
bool hasKind(const QString& flags, SupplierKind kind);

// Why a choice of kinds cannot be saved: nothing chosen, material or
// machinery together with rental or transport, rental with transport.
// Material with machinery is allowed. nullopt when the choice is fine.
std::optional<QString> kindProblem(const KindSelection& kinds);

} // namespace yq::suppliers
