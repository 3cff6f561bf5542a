#include "util/delay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace yq {

void Delay(int ms)
{
    if (ms <= 0)
        return;
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (timer.elapsed() < ms)
            QThread::msleep(1);
    } while (timer.elapsed() < ms);
}

} // namespace yq
