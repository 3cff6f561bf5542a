#include "db/identifiers.h"

namespace yq {

bool isSafeIdentifier(const QString& name)
{
    if (name.isEmpty() || name.toUtf8().size() > 63 || name.front().isDigit())
        return false;
    for (const QChar c : name)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')))
            return false;
    return true;
}

} // namespace yq
