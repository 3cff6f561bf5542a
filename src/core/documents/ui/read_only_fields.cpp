#include "documents/ui/read_only_fields.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace yq {

ReadOnlyFieldGrid readOnlyFieldGrid(QWidget* parent, const QList<ReadOnlyField>& fields, int perRow,
                                    QLineEdit** boxes)
{
    ReadOnlyFieldGrid out;
    out.widget = new QWidget(parent);
    out.grid = new QGridLayout(out.widget);
    out.grid->setContentsMargins(0, 0, 0, 0);
    for (const ReadOnlyField& f : fields) {
        auto* box = new QLineEdit(out.widget);
        box->setObjectName(QStringLiteral("Txt(%1)").arg(f.index));
        box->setReadOnly(true);
        boxes[f.index] = box;
        auto* cell = new QWidget(out.widget);
        auto* row = new QHBoxLayout(cell);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new QLabel(f.label, cell));
        row->addWidget(box, 1);
        if (out.next % perRow + f.span > perRow)
            out.next += perRow - out.next % perRow;
        out.grid->addWidget(cell, out.next / perRow, out.next % perRow, 1, f.span);
        out.next += f.span;
    }
    return out;
}

} // namespace yq
