// What the sign-up does without a database: the gateway request bytes, the
// reply decoding, the phone checks, the code and its tries, the countdown
// and the sign-in data shown at the end.
#include "office/signup/account_creation.h"
#include "office/signup/sms_request.h"
#include "office/signup/verification_code.h"
#include "text/gbk.h"

#include <QtTest>

using namespace yq;

namespace {

const SmsGatewaySettings kGateway{"sms.example", 80, "C12345678", "0123456789abcdef0123456789abcdef"};
const QString kFields = "account=C12345678&password=0123456789abcdef0123456789abcdef&mobile=13800000000"
                        "&coding=GBK&content=您的验证码是：1234。祝贺您开启智慧项目，数字工地之旅！";

} // namespace

class TstSignUpTexts : public QObject {
    Q_OBJECT

private slots:
    void messageBytes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("bytes");
        QTest::newRow("four digits") << 1234 << 54;
        QTest::newRow("five digits") << 10898 << 55;
    }
    void messageBytes()
    {
        QFETCH(int, code);
        QFETCH(int, bytes);
        QCOMPARE(toGbk(smsMessageText(code)).size(), bytes);
    }

    void requestForms()
    {
        const SmsRequest r = makeSmsRequest(kGateway, "13800000000", smsMessageText(1234));
        QCOMPARE(r.body, toGbk(kFields));
        QCOMPARE(fromGbk(r.body), kFields);
        QCOMPARE(r.get, toGbk("GET http://sms.example/webservice/sms.php?method=Submit&" + kFields + " HTTP/1.0\r\n\r\n"));
        const QByteArray head = "POST /webservice/sms.php?method=Submit HTTP/1.1\r\n"
                                "Accept: */*\r\n"
                                "Content-Type: application/x-www-form-urlencoded\r\n"
                                "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.2; SV1; Maxthon; .NET CLR 1.1.4322)\r\n"
                                "Language: zh-CN, zh, *\r\n"
                                "Connection: Keep-Alive\r\n"
                                "Host: sms.example\r\n"
                                "Accept-Language: zh-CN, zh, *\r\n"
                                "Accept-Encoding: gzip, deflate\r\n";
        // The ASCII of the fields and 25 two-byte characters of the message.
        const int length = static_cast<int>(kFields.size()) + 25;
        QCOMPARE(r.body.size(), length);
        QCOMPARE(r.post, head + "Content-Length: " + QByteArray::number(length) + "\r\n\r\n" + r.body + "\r\n");
    }

    void replyDecoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("one character") << QByteArray("\xE4\xBD\xA0") << QString("你");
        QTest::newRow("malformed") << QByteArray("\xFF") << QString(QChar(0xFFFD));
    }
    void replyDecoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(Utf8ToText(bytes), text);
    }

    void phoneChecks_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("problem");
        QTest::newRow("ten") << "1380000000" << "手机号码为11位数字！";
        QTest::newRow("twelve") << "138000000001" << "手机号码为11位数字！";
        QTest::newRow("starts with 2") << "23800000000" << "手机号码不合法！请检查！";
        QTest::newRow("starts with a stop") << ".3800000000" << "手机号码不合法！请检查！";
        QTest::newRow("ones and stops") << "1.1.1.1.1.1" << "";
        QTest::newRow("mobile") << "13800000000" << "";
    }
    void phoneChecks()
    {
        QFETCH(QString, phone);
        QFETCH(QString, problem);
        QCOMPARE(phoneNumberProblem(phone), problem);
    }

    void codes()
    {
        for (int i = 0; i < 2000; ++i) {
            const int c = VerificationCode::draw();
            QVERIFY(c >= 1000 && c <= 10898);
        }
        VerificationCode code;
        QCOMPARE(code.check("13800000000", "0"), VerificationCode::Check::NotSent);
        code.keep(4321, "13800000000");
        QCOMPARE(code.check("13900000000", "4321"), VerificationCode::Check::NotSent); // another number now
        QCOMPARE(code.check("13800000000", " 4321 "), VerificationCode::Check::Passed);
        for (int i = 0; i < VerificationCode::kMaxWrongTries; ++i)
            QCOMPARE(code.check("13800000000", "1111"), VerificationCode::Check::Wrong);
        // Guessing is over: even the right code no longer counts.
        QCOMPARE(code.check("13800000000", "4321"), VerificationCode::Check::NotSent);
        code.keep(5555, "13800000000");
        QCOMPARE(code.check("13800000000", "5555"), VerificationCode::Check::Passed);
    }

    void countdown()
    {
        CodeCountdown c;
        QVERIFY(!c.running());
        QCOMPARE(c.start(), QString("60"));
        QCOMPARE(c.step(), QString("59"));
        for (int i = 0; i < 58; ++i)
            c.step();
        QVERIFY(c.running());
        QCOMPARE(c.step(), QString("获取验证码"));
        QVERIFY(!c.running());
    }

    void signInData()
    {
        SignUpForm f;
        f.userName = "张三";
        f.password = "a b*1";
        f.groupName = "管理员";
        const QString text = signUpSuccessText(f, "12345");
        QCOMPARE(text.split('\n'), (QStringList{"注册成功！", "1、电脑端：", "用户组：选择：管理员",
                                                "用户名：选择带有【张三】的账号", "密码：*****选择工地点击进入即可",
                                                "2、手机端：", "用户名：张三", "密码：*****", "key：12345",
                                                "【请截图或用手机拍下注册信息】"}));
        QCOMPARE(signUpFailureText(SignUpOutcome::NumberingFailed, "400-1"), QString("获取用户编号失败请联系开发商400-1！"));
        QCOMPARE(signUpFailureText(SignUpOutcome::SaveFailed, "400-1"),
                 QString("保存用户业务服务器失败，请联系开发商400-1！"));
    }
};

QTEST_MAIN(TstSignUpTexts)
#include "tst_signup_texts.moc"
