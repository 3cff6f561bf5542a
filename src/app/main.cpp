#include "app/program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("yanqiao"));
    QApplication::setApplicationDisplayName(QStringLiteral("砚桥云"));
    return yq::runProgram();
}
