#pragma once

#include <QDate>
#include <QDateTime>

namespace yq {

class Db;

// The program's notion of now: the PC's clock moved by the offset to the
// database server's clock, so that every copy dates its documents alike
// without ever setting the system clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

class ServerClock : public Clock {
public:
    QDateTime now() const override;
    qint64 offsetMs() const { return m_offsetMs; }
    void setOffsetMs(qint64 ms) { m_offsetMs = ms; }

    // Takes the server's local time as the program's time from now on.
    // False when the server could not be asked; the offset is then kept.
    bool syncWithServer(Db& db);

private:
    qint64 m_offsetMs = 0;
};

} // namespace yq
