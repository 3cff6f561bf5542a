#pragma once

#include <QString>

namespace yq {

// Why a phone number cannot be sent a code; empty when it can.
QString phoneNumberProblem(const QString& phone);

// The last code sent and the number it went to. It lives for the run, so a
// code still counts when the sign-up window is opened again. A code that
// was typed wrongly five times is void.
class VerificationCode {
public:
    static constexpr int kMaxWrongTries = 5;

    // A new code from the system's random source: 1000 to 10898.
    static int draw();

    // Keeps a new code for the phone number; earlier tries are forgotten.
    void keep(int code, const QString& phone);
    int code() const { return m_code; }
    QString phone() const { return m_phone; }

    enum class Check { Passed, NotSent, Wrong };
    // Compares the code typed (trimmed) with the one sent; the phone text
    // must still be the one it was sent to. A wrong code counts as a try.
    Check check(const QString& phoneNow, const QString& typed);

private:
    int m_code = 0;
    QString m_phone;
    int m_wrongTries = 0;
};

// The code button's 60 seconds: the caption for each second, then the
// button's own caption again.
class CodeCountdown {
public:
    static constexpr int kSeconds = 60;
    static inline const QString kIdleCaption = QStringLiteral("获取验证码");

    // Starts again from 60; the caption to show.
    QString start();
    // One second less; the caption to show.
    QString step();
    bool running() const { return m_left > 0; }

private:
    int m_left = 0;
};

} // namespace yq
