#include "office/signup/sms_gateway.h"

#include "office/signup/sms_request.h"

#include <QTcpSocket>

namespace yq {

SmsGateway::SmsGateway(SmsGatewaySettings settings, QObject* parent)
    : QObject(parent), m_settings(std::move(settings)), m_socket(new QTcpSocket(this))
{
    m_socket->setObjectName(QStringLiteral("Winsock1"));
    connect(m_socket, &QTcpSocket::readyRead, this, &SmsGateway::readReply);
}

void SmsGateway::connectEarly()
{
    if (m_settings.host.isEmpty())
        return;
    m_socket->abort();
    m_socket->connectToHost(m_settings.host, static_cast<quint16>(m_settings.port));
}

bool SmsGateway::connected() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

bool SmsGateway::send(const SmsRequest& request, int connectTimeoutMs)
{
    if (m_settings.host.isEmpty())
        return false;
    QByteArray bytes = request.get;
    if (!connected()) {
        m_socket->abort();
        m_socket->connectToHost(m_settings.host, static_cast<quint16>(m_settings.port));
        if (!m_socket->waitForConnected(connectTimeoutMs)) {
            m_socket->abort();
            return false;
        }
        bytes = request.post;
    }
    if (m_socket->write(bytes) != bytes.size())
        return false;
    m_socket->flush();
    return true;
}

void SmsGateway::close()
{
    m_socket->abort();
}

void SmsGateway::readReply()
{
    m_reply = Utf8ToText(m_socket->readAll());
    m_socket->close();
    emit replied();
}

} // namespace yq
