#include "suppliers/master/supplier_kinds.h"

namespace yq::suppliers {

QString kindFlags(const KindSelection& kinds)
{
    QString flags;
    for (bool k : kinds)
        flags += k ? QLatin1Char('1') : QLatin1Char('0');
    return flags;
}

KindSelection kindsOf(const QString& flags)
{
    KindSelection kinds{};
    const QString t = flags.trimmed();
    for (int i = 0; i < 4; ++i)
        kinds[i] = i < t.size() && t[i] == QLatin1Char('1');
    return kinds;
}

bool hasKind(const QString& flags, SupplierKind kind)
{
    return kindsOf(flags)[kind];
}

std::optional<QString> kindProblem(const KindSelection& k)
{
    if (!k[KindMaterial] && !k[KindMachinery] && !k[KindRental] && !k[KindTransport])
        return QStringLiteral("请选择该供应商所提供材料或服务的类别！");
    if ((k[KindMaterial] || k[KindMachinery]) && (k[KindRental] || k[KindTransport]))
        return QStringLiteral("(材料,机械设备)与(租赁材料,运输)之间不能复选！");
    if (k[KindRental] && k[KindTransport])
        return QStringLiteral("租赁材料和运输之间不能复选！");
    return std::nullopt;
}

} // namespace yq::suppliers
