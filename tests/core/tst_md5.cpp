// The MD5 digest of the web login token.
#include "text/gbk.h"
#include "text/md5.h"

#include <QCryptographicHash>
#include <QtTest>

using namespace yq;

namespace {

QString reference(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

} // namespace

class TstMd5 : public QObject {
    Q_OBJECT

private slots:
    void rfcVectors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digest");
        QTest::newRow("empty") << "" << "D41D8CD98F00B204E9800998ECF8427E";
        QTest::newRow("a") << "a" << "0CC175B9C0F1B6A831C399E269772661";
        QTest::newRow("abc") << "abc" << "900150983CD24FB0D6963F7D28E17F72";
        QTest::newRow("message digest") << "message digest" << "F96B697D7CB7938D525A2F31AAF161D0";
        QTest::newRow("alphabet") << "abcdefghijklmnopqrstuvwxyz" << "C3FCD3D76192E4007DFB496CCA67E13B";
        QTest::newRow("80 digits") << QString("1234567890").repeated(8) << "57EDF4A22BE3C955AC49DA2E2107B67A";
    }
    void rfcVectors()
    {
        QFETCH(QString, text);
        QFETCH(QString, digest);
        Md5 m;
        QCOMPARE(m.Md5_String_Calc(text), digest);
    }

    void paddingBoundaries()
    {
        Md5 m;
        for (int n : {55, 56, 57, 63, 64, 119, 120, 121, 1000}) {
            const QByteArray bytes(n, 'x');
            QCOMPARE(m.Md5_String_Calc(QString::fromLatin1(bytes)), reference(bytes));
        }
    }

    void chineseTextIsHashedOverGbk()
    {
        QCOMPARE(toGbk("中文"), QByteArray("\xD6\xD0\xCE\xC4"));
        QCOMPARE(fromGbk(QByteArray("\xD6\xD0\xCE\xC4")), QString("中文"));
        const QString token = "张三192.168.1.10工地库";
        Md5 m;
        const QString digest = m.Md5_String_Calc(token);
        QCOMPARE(digest, reference(toGbk(token)));
        QVERIFY(digest != reference(token.toUtf8()));
        QCOMPARE(toGbk("a😀b"), QByteArray("a??b")); // outside the code page
    }

    void piecesGiveTheSameDigest()
    {
        const QByteArray msg = QByteArray(83, 'q');
        Md5 m;
        m.MD5Init();
        m.MD5Update(msg.left(10));
        m.MD5Update(msg.mid(10, 70));
        m.MD5Update(msg.mid(80));
        m.MD5Final();
        QCOMPARE(m.GetValues(), reference(msg));
        // One object, two digests in a row.
        QCOMPARE(m.Md5_String_Calc("abc"), QString("900150983CD24FB0D6963F7D28E17F72"));
        QCOMPARE(m.Md5_String_Calc("a"), QString("0CC175B9C0F1B6A831C399E269772661"));
    }

    void registersAfterInit()
    {
        Md5 m;
        m.MD5Init();
        QVERIFY(!m.RegisterA().startsWith('-'));
        QVERIFY(m.RegisterB().startsWith('-'));
        QVERIFY(m.RegisterC().startsWith('-'));
        QVERIFY(!m.RegisterD().startsWith('-'));
        QCOMPARE(m.RegisterA(), QString::number(0x67452301));
    }

    void rotation_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("bitsAfter");
        QTest::addColumn<quint32>("expected");
        QTest::newRow("0") << 0 << 0 << 0x80000001u;
        QTest::newRow("32") << 32 << 0 << 0x80000001u;
        QTest::newRow("-1") << -1 << -1 << 0x80000001u;
        QTest::newRow("33") << 33 << 1 << 0x00000003u;
        QTest::newRow("4") << 4 << 4 << 0x00000018u;
    }
    void rotation()
    {
        QFETCH(int, bits);
        QFETCH(int, bitsAfter);
        QFETCH(quint32, expected);
        int32_t value = static_cast<int32_t>(0x80000001u);
        int32_t b = bits;
        const int32_t r = Md5::LongLeftRotate(value, b);
        QCOMPARE(b, bitsAfter);
        QCOMPARE(static_cast<quint32>(r), expected);
        QCOMPARE(static_cast<quint32>(value), expected);
    }

    void files()
    {
        QTemporaryDir dir;
        Md5 m;
        for (int n : {0, 64, 100, 128, 200000}) {
            QByteArray bytes(n, Qt::Uninitialized);
            for (int i = 0; i < n; ++i)
                bytes[i] = char(i * 7);
            const QString path = dir.filePath(QString::number(n));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            f.close();
            const QString digest = m.Md5_File_Calc(path);
            QCOMPARE(digest, reference(bytes));
            QCOMPARE(digest.size(), 32);
        }
        QCOMPARE(m.Md5_File_Calc(dir.filePath("missing")), QString());
    }
};

QTEST_GUILESS_MAIN(TstMd5)
#include "tst_md5.moc"
