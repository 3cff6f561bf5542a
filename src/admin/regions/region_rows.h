#pragma once

namespace yq::regions {

// One city of the region lists: its province, its name and its districts
// joined by "、" (empty when it has none).
struct RegionRow {
    const char* province;
    const char* city;
    const char* districts;
};

// Every city, province by province, in the order the boxes offer them.
extern const RegionRow kRegionRows[];
extern const int kRegionRowCount;

} // namespace yq::regions
