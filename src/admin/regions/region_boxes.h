#pragma once

class QComboBox;

namespace yq {

// The cascade of the site window's province, city and district boxes.

// Rebuilds the city box's list from the province box's text (spaces
// trimmed); the city text goes with the old list. The district box stays.
void FillCities(QComboBox* province, QComboBox* city);

// Rebuilds the district box's list from the province text (spaces trimmed)
// and the city text (exactly as it stands) and empties the district text.
void FillDistricts(QComboBox* province, QComboBox* city, QComboBox* district);

// Choosing an entry from the province list fills the cities, choosing one
// from the city list fills the districts; typing runs neither.
void connectRegionBoxes(QComboBox* province, QComboBox* city, QComboBox* district);

} // namespace yq
