#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QDialog;
class QWidget;

namespace yq {

class AppContext;
class SoundPlayer;

// The idle count of a main window: one tick a second; when it has passed
// 300 the tick runs the alert checks and starts again from 0. The first
// checks therefore come at the 301st tick after a count of 1, and every 302
// ticks after that while no action resets the count.
class IdleCounter {
public:
    // True when this tick is due to run the checks (the count is then 0).
    bool tick()
    {
        if (m_count <= 300) {
            ++m_count;
            return false;
        }
        m_count = 0;
        return true;
    }
    void reset(int value = 0) { m_count = value; }
    int count() const { return m_count; }

private:
    int m_count = 0;
};

// The pending work of the signed-in user, from the work centre FrmDjShZx
// when the window registry offers it: the window builds its list when it
// is made and carries the number of items in its property "WorkCount".
// Without a work centre there is no pending work.
struct PendingWork {
    int count = 0;
    std::unique_ptr<QDialog> workCentre; // the window that counted, ready to be shown
};
PendingWork checkPendingWorkItems(AppContext& ctx, QWidget* parent);

// Plays a WAV file count times, interval milliseconds apart (at least 1000),
// without blocking: the later plays are scheduled. A missing file or a
// count of 0 plays nothing.
using Scheduler = std::function<void(int ms, std::function<void()>)>;
void PlayWavFile(SoundPlayer& player, const QString& file, int count, int intervalMs, const Scheduler& schedule);

// The alerts of a main window: the new-notice and pending-work checks, the
// blinking alert picture with its sound, the first-activation checks and
// the idle ticks that repeat them.
class AlertController : public QObject {
    Q_OBJECT
public:
    enum Kind { NoAlert = 0, NewMessages = 1, PendingItems = 2 };

    AlertController(AppContext& ctx, QWidget* picture, QWidget* owner);

    SoundPlayer* sound = nullptr;
    QString soundFile;                        // Sound/Sent.wav of the resources
    std::function<void(int ms)> wait;         // Delay by default; tests skip the wait
    Scheduler schedule;                       // later plays of the sound
    std::function<void(int count)> onWorkCount; // the launcher's work-list badge
    bool pumpBeforeIdleChecks = false;        // the launcher lets events run first

    void startFirstActivation() { m_firstActivation = true; }
    bool firstActivationPending() const { return m_firstActivation; }
    // The window was activated: the first time after loading both checks run.
    void activated();
    // One second of the idle timer; true when the checks ran.
    bool idleTick();
    void resetIdle() { m_idle.reset(); }
    void setIdle(int value) { m_idle.reset(value); }
    int idleCount() const { return m_idle.count(); }

    void checkNewMessages();
    void checkPendingWork();

    // A click on the alert picture: hide it, stop blinking, open what the
    // last alert found.
    void clickPicture();

    int alertKind() const { return m_kind; }
    bool blinking() const { return m_blink.isActive(); }
    bool pictureBordered() const { return m_bordered; }

private:
    void raise(Kind kind);
    void blink();

    AppContext& m_ctx;
    QPointer<QWidget> m_picture;
    QWidget* m_owner;
    QTimer m_blink;
    IdleCounter m_idle;
    int m_kind = NoAlert;
    bool m_firstActivation = false;
    bool m_busy = false;
    bool m_bordered = false;
};

} // namespace yq
