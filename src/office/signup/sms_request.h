#pragma once

#include "office/signup/signup_config.h"

#include <QByteArray>
#include <QString>

namespace yq {

// The text of the message that carries a verification code.
QString smsMessageText(int code);

// The gateway request that sends a message, in the bytes that go on the
// wire (GBK, the values as typed, not percent-encoded: the gateway expects
// them so). The GET form goes on a connection that is already open, the
// POST form on a new one.
struct SmsRequest {
    QByteArray body;
    QByteArray get;
    QByteArray post;
};
SmsRequest makeSmsRequest(const SmsGatewaySettings& gateway, const QString& mobile, const QString& message);

// Decodes the gateway's reply from UTF-8; malformed bytes become U+FFFD.
QString Utf8ToText(const QByteArray& bytes);

} // namespace yq
