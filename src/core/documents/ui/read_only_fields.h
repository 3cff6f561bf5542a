#pragma once

#include <QList>
#include <QString>

class QGridLayout;
class QLineEdit;
class QWidget;

namespace yq {

// One read-only box of a document shown for audit: Txt(index) with its label.
struct ReadOnlyField {
    int index = 0;
    QString label;
    int span = 1; // cells of the row it takes
};

// The boxes laid out `perRow` to a row in the given order, each box stored
// at boxes[index]. `next` is the first free cell, for what the kind adds.
struct ReadOnlyFieldGrid {
    QWidget* widget = nullptr;
    QGridLayout* grid = nullptr;
    int next = 0;
};
ReadOnlyFieldGrid readOnlyFieldGrid(QWidget* parent, const QList<ReadOnlyField>& fields, int perRow,
                                    QLineEdit** boxes);

} // namespace yq
