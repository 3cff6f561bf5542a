#include "app/main_windows/alerts.h"

#include "app/main_windows/notices.h"
#include "seams/modal_runner.h"
#include "seams/sound_player.h"
#include "session/app_context.h"
#include "ui/window_registry.h"
#include "util/delay.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QStyle>
#include <QWidget>

namespace yq {

namespace {

const QString kWorkCentre = QStringLiteral("FrmDjShZx");

// A work centre the user has open already: a check then only counts.
bool workCentreShown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == kWorkCentre && w->isVisible())
            return true;
    return false;
}

} // namespace

PendingWork checkPendingWorkItems(AppContext& ctx, QWidget* parent)
{
    PendingWork out;
    if (!ctx.windows().has(kWorkCentre))
        return out;
    out.workCentre.reset(ctx.windows().create(kWorkCentre, ctx, {}, parent));
    if (out.workCentre)
        out.count = out.workCentre->property("WorkCount").toInt();
    return out;
}

void PlayWavFile(SoundPlayer& player, const QString& file, int count, int intervalMs, const Scheduler& schedule)
{
    if (count <= 0 || !QFileInfo(file).isFile())
        return;
    const int interval = std::max(intervalMs, 1000);
    player.play(file);
    if (count > 1 && schedule)
        schedule(interval, [&player, file, count, interval, schedule] {
            PlayWavFile(player, file, count - 1, interval, schedule);
        });
}

AlertController::AlertController(AppContext& ctx, QWidget* picture, QWidget* owner)
    : QObject(owner), m_ctx(ctx), m_picture(picture), m_owner(owner)
{
    wait = [](int ms) { Delay(ms); };
    schedule = [this](int ms, std::function<void()> f) { QTimer::singleShot(ms, this, std::move(f)); };
    m_blink.setInterval(1000);
    connect(&m_blink, &QTimer::timeout, this, &AlertController::blink);
}

void AlertController::activated()
{
    if (!m_firstActivation || m_busy)
        return;
    m_busy = true;
    checkNewMessages();
    checkPendingWork();
    m_busy = false;
}

bool AlertController::idleTick()
{
    // A tick that falls due while the checks still run (in the wait, or with
    // the work list open) starts nothing.
    if (m_busy)
        return false;
    if (!m_idle.tick())
        return false;
    m_busy = true;
    if (pumpBeforeIdleChecks) {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    checkNewMessages();
    if (wait)
        wait(2000);
    checkPendingWork();
    m_idle.reset();
    m_busy = false;
    return true;
}

void AlertController::raise(Kind kind)
{
    m_kind = kind;
    if (m_picture)
        m_picture->setVisible(true);
    m_blink.start();
    if (sound)
        PlayWavFile(*sound, soundFile, 2, 800, schedule);
}

void AlertController::checkNewMessages()
{
    if (hasUnreadNotices(m_ctx.db(), m_ctx.session().curUserName))
        raise(NewMessages);
    m_firstActivation = false;
}

void AlertController::checkPendingWork()
{
    PendingWork work = checkPendingWorkItems(m_ctx, m_owner);
    if (onWorkCount)
        onWorkCount(work.count);
    if (work.count > 0) {
        raise(PendingItems);
        if (m_ctx.session().displayTk == 0 && work.workCentre && !workCentreShown())
            m_ctx.modalRunner().run(*work.workCentre);
    }
    m_firstActivation = false;
}

void AlertController::blink()
{
    m_bordered = !m_bordered;
    if (m_picture)
        m_picture->setProperty("alertFrame", m_bordered);
    if (m_picture) {
        m_picture->style()->unpolish(m_picture);
        m_picture->style()->polish(m_picture);
    }
}

void AlertController::clickPicture()
{
    if (m_picture)
        m_picture->setVisible(false);
    m_blink.stop();
    m_bordered = false;
    if (m_picture)
        m_picture->setProperty("alertFrame", false);
    QCoreApplication::processEvents();
    if (m_kind == NewMessages)
        m_ctx.windows().openModal(QStringLiteral("FrmNewsShow"), m_ctx, {}, m_owner);
    else if (m_kind == PendingItems)
        m_ctx.windows().openModal(kWorkCentre, m_ctx, {}, m_owner);
}

} // namespace yq
