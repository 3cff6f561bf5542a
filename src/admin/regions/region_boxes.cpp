#include "admin/regions/region_boxes.h"

#include "admin/regions/region_catalogue.h"

#include <QComboBox>

namespace yq {

void FillCities(QComboBox* province, QComboBox* city)
{
    city->clear();
    city->addItems(RegionCatalogue::cities(trimSpaces(province->currentText())));
    city->setCurrentIndex(-1);
    city->clearEditText();
}

void FillDistricts(QComboBox* province, QComboBox* city, QComboBox* district)
{
    district->clear();
    district->addItems(RegionCatalogue::districts(trimSpaces(province->currentText()), city->currentText()));
    district->setCurrentIndex(-1);
    district->clearEditText();
}

void connectRegionBoxes(QComboBox* province, QComboBox* city, QComboBox* district)
{
    // activated comes from a choice in the list (mouse or arrow keys), never from typing.
    QObject::connect(province, &QComboBox::activated, city, [=] { FillCities(province, city); });
    QObject::connect(city, &QComboBox::activated, district, [=] { FillDistricts(province, city, district); });
}

} // namespace yq
