#include "admin/regions/region_boxes.h"

#include "admin/regions/region_catalogue.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>

namespace yq {

namespace {

// The longest names (thirteen characters) show whole in the drop-down list
// even where the box itself is narrow.
void fillBox(QComboBox* box, const QStringList& names)
{
    box->clear();
    box->addItems(names);
    box->setCurrentIndex(-1);
    box->clearEditText();
    QAbstractItemView* list = box->view();
    list->setMinimumWidth(names.isEmpty() ? 0
                                          : list->sizeHintForColumn(0) + list->verticalScrollBar()->sizeHint().width()
                                                + 2 * list->frameWidth());
}

} // namespace

void FillCities(QComboBox* province, QComboBox* city)
{
    fillBox(city, RegionCatalogue::cities(trimSpaces(province->currentText())));
}

void FillDistricts(QComboBox* province, QComboBox* city, QComboBox* district)
{
    fillBox(district, RegionCatalogue::districts(trimSpaces(province->currentText()), city->currentText()));
}

void connectRegionBoxes(QComboBox* province, QComboBox* city, QComboBox* district)
{
    // activated comes from a choice in the list (mouse or arrow keys), never from typing.
    QObject::connect(province, &QComboBox::activated, city, [=] { FillCities(province, city); });
    QObject::connect(city, &QComboBox::activated, district, [=] { FillDistricts(province, city, district); });
}

} // namespace yq
