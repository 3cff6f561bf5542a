#include "app/main_windows/main_window_base.h"

#include "app/main_windows/alerts.h"
#include "app/main_windows/main_services.h"
#include "session/app_context.h"

#include <QCloseEvent>

namespace yq {

MainWindowBase::MainWindowBase(AppContext& ctx, MainWindowServices& services, const QString& name)
    : m_ctx(ctx), m_services(services), m_opener(ctx, this, services.appTitle)
{
    setObjectName(name);
    m_timer1.setInterval(1000);
    connect(&m_timer1, &QTimer::timeout, this, &MainWindowBase::tick);
}

MainWindowBase::~MainWindowBase() = default;

void MainWindowBase::createAlerts(QWidget* picture)
{
    m_alerts = new AlertController(m_ctx, picture, this);
    m_alerts->sound = m_services.sound;
    m_alerts->soundFile = m_ctx.paths().resourceFile(QStringLiteral("Sound/Sent.wav"));
    if (m_services.wait)
        m_alerts->wait = m_services.wait;
}

void MainWindowBase::startIdleTimer()
{
    m_timer1.start();
    m_alerts->setIdle(1);
    m_alerts->startFirstActivation();
}

void MainWindowBase::tick()
{
    writeClock();
    m_alerts->idleTick();
}

void MainWindowBase::activated()
{
    m_alerts->activated();
}

void MainWindowBase::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activated();
}

void MainWindowBase::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (m_shutDown)
        return;
    m_shutDown = true;
    m_timer1.stop();
    endRun(m_ctx, m_services);
}

} // namespace yq
