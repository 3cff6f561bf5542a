#include "seams/file_chooser.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace yq {

QString withFilterSuffix(const QString& path, const QString& selectedFilter)
{
    if (path.isEmpty())
        return path;
    static const QRegularExpression inParens(QStringLiteral("\\(([^)]*)\\)"));
    const QRegularExpressionMatch m = inParens.match(selectedFilter);
    const QStringList patterns =
        (m.hasMatch() ? m.captured(1) : selectedFilter).split(u' ', Qt::SkipEmptyParts);
    const QString name = QFileInfo(path).fileName();
    QString suffix;
    for (const QString& p : patterns) {
        if (p == QLatin1String("*") || p == QLatin1String("*.*") || QDir::match(p, name))
            return path;
        if (suffix.isEmpty() && p.startsWith(QLatin1String("*.")) && !p.mid(2).contains(u'*'))
            suffix = p.mid(1);
    }
    return path + suffix;
}

} // namespace yq
