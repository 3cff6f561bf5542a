#include "office/signup/sms_request.h"

#include "text/gbk.h"

namespace yq {

QString smsMessageText(int code)
{
    return QStringLiteral("您的验证码是：%1。祝贺您开启智慧项目，数字工地之旅！").arg(code);
}

SmsRequest makeSmsRequest(const SmsGatewaySettings& gateway, const QString& mobile, const QString& message)
{
    const QString fields = QStringLiteral("account=") + gateway.account + QStringLiteral("&password=")
                           + gateway.password + QStringLiteral("&mobile=") + mobile
                           + QStringLiteral("&coding=GBK&content=") + message;
    SmsRequest r;
    r.body = toGbk(fields);
    r.get = toGbk(QStringLiteral("GET http://") + gateway.host + QStringLiteral("/webservice/sms.php?method=Submit&")
                  + fields + QStringLiteral(" HTTP/1.0\r\n\r\n"));
    const QStringList head = {
        QStringLiteral("POST /webservice/sms.php?method=Submit HTTP/1.1"),
        QStringLiteral("Accept: */*"),
        QStringLiteral("Content-Type: application/x-www-form-urlencoded"),
        QStringLiteral("User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.2; SV1; Maxthon; .NET CLR 1.1.4322)"),
        QStringLiteral("Language: zh-CN, zh, *"),
        QStringLiteral("Connection: Keep-Alive"),
        QStringLiteral("Host: ") + gateway.host,
        QStringLiteral("Accept-Language: zh-CN, zh, *"),
        QStringLiteral("Accept-Encoding: gzip, deflate"),
        QStringLiteral("Content-Length: %1").arg(r.body.size()),
    };
    r.post = toGbk(head.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n")) + r.body + "\r\n";
    return r;
}

QString Utf8ToText(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes);
}

} // namespace yq
