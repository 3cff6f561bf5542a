#include "admin/regions/region_catalogue.h"

#include "admin/regions/region_rows.h"

#include <QHash>

namespace yq {

namespace {

struct Province {
    QStringList cities;
    QHash<QString, QStringList> districts;
};

struct Catalogue {
    QStringList provinces;
    QHash<QString, Province> byName;
};

const Catalogue& catalogue()
{
    static const Catalogue all = [] {
        Catalogue c;
        const QString separator = QStringLiteral("、");
        for (int i = 0; i < regions::kRegionRowCount; ++i) {
            const regions::RegionRow& row = regions::kRegionRows[i];
            const QString province = QString::fromUtf8(row.province);
            const QString city = QString::fromUtf8(row.city);
            const QString names = QString::fromUtf8(row.districts);
            if (!c.byName.contains(province))
                c.provinces << province;
            Province& p = c.byName[province];
            p.cities << city;
            p.districts.insert(city, names.isEmpty() ? QStringList() : names.split(separator));
        }
        return c;
    }();
    return all;
}

} // namespace

const QStringList& RegionCatalogue::provinces()
{
    return catalogue().provinces;
}

QStringList RegionCatalogue::cities(const QString& province)
{
    const auto it = catalogue().byName.constFind(province);
    return it == catalogue().byName.cend() ? QStringList() : it->cities;
}

QStringList RegionCatalogue::districts(const QString& province, const QString& city)
{
    const auto it = catalogue().byName.constFind(province);
    return it == catalogue().byName.cend() ? QStringList() : it->districts.value(city);
}

QString trimSpaces(const QString& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == QLatin1Char(' '))
        ++from;
    while (to > from && text[to - 1] == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

} // namespace yq
