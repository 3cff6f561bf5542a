#include "app/app_setup.h"
#include "app/program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    yq::setUpApplication();
    return yq::runProgram();
}
