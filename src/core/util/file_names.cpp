#include "util/file_names.h"

namespace yq {

QString cleanFileName(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            out += QLatin1Char('_');
        else
            out += c;
    }
    out = out.trimmed();
    if (out == QLatin1String(".") || out == QLatin1String(".."))
        return {};
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1); // no hidden files, no ".." prefixes
    return out;
}

} // namespace yq
