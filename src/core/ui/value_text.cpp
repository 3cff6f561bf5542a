#include "util/numbers.h"
#include "ui/value_text.h"

#include "sheets/sheet_reader.h"

namespace yq {

QString valueText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return plainNumber(value.toDouble());
    default:
        return value.toString();
    }
}

} // namespace yq
