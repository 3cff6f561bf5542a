#include "app/app_setup.h"

#include "ui/text_limits.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace yq {

void setUpApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("yanqiao"));
    limitTypedTexts(QCoreApplication::instance());
    // The system's users read Chinese whatever the machine's locale says:
    // Qt's own buttons, and the dates and calendars of the date pickers.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto* qtTexts = new QTranslator(QCoreApplication::instance());
    if (qtTexts->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    else
        delete qtTexts;
}

} // namespace yq
