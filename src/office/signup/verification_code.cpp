#include "office/signup/verification_code.h"

#include <QRandomGenerator>

namespace yq {

QString phoneNumberProblem(const QString& phone)
{
    if (phone.size() != 11)
        return QStringLiteral("手机号码为11位数字！");
    if (phone[0] != QLatin1Char('1'))
        return QStringLiteral("手机号码不合法！请检查！");
    return {};
}

int VerificationCode::draw()
{
    // Uniform over the range the codes always had, from the system's source.
    return QRandomGenerator::system()->bounded(1000, 10899);
}

void VerificationCode::keep(int code, const QString& phone)
{
    m_code = code;
    m_phone = phone;
    m_wrongTries = 0;
}

VerificationCode::Check VerificationCode::check(const QString& phoneNow, const QString& typed)
{
    if (m_code == 0 || m_wrongTries >= kMaxWrongTries || phoneNow != m_phone)
        return Check::NotSent;
    if (typed.trimmed() != QString::number(m_code)) {
        ++m_wrongTries;
        return Check::Wrong;
    }
    return Check::Passed;
}

QString CodeCountdown::start()
{
    m_left = kSeconds;
    return QString::number(m_left);
}

QString CodeCountdown::step()
{
    if (m_left > 0)
        --m_left;
    return m_left > 0 ? QString::number(m_left) : kIdleCaption;
}

} // namespace yq
