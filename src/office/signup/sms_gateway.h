#pragma once

#include "office/signup/signup_config.h"

#include <QObject>
#include <QString>

class QTcpSocket;

namespace yq {

struct SmsRequest;

// The sign-up's connection to the text-message gateway (Winsock1). The
// window connects when it opens; a request goes as GET on that connection
// while it stands, or as POST on a new one. The first reply is read and
// the connection closed; nobody looks at the reply.
class SmsGateway : public QObject {
    Q_OBJECT
public:
    SmsGateway(SmsGatewaySettings settings, QObject* parent = nullptr);

    // Starts connecting without waiting; a failure shows only at the next send.
    void connectEarly();
    bool connected() const;
    // Writes the request; false when no connection could be made (a new one
    // is waited for up to connectTimeoutMs) or the bytes could not be written.
    bool send(const SmsRequest& request, int connectTimeoutMs = 10000);
    QString reply() const { return m_reply; }
    void close();

signals:
    void replied();

private:
    void readReply();

    SmsGatewaySettings m_settings;
    QTcpSocket* m_socket;
    QString m_reply;
};

} // namespace yq
