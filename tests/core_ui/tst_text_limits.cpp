// Typed texts have a length both databases take: a box without a length of
// its own takes 255 characters, so a pasted 100,000-character name saves
// and searches alike on SQLite and PostgreSQL.
#include "db/dialect.h"
#include "support/test_db.h"
#include "ui/text_limits.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace yq;

class TstTextLimits : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { limitTypedTexts(qApp); }

    void boxesWithoutALengthTake255()
    {
        QDialog d;
        auto* name = new QLineEdit(&d);
        auto* code = new QLineEdit(&d);
        code->setMaxLength(20);
        auto* combo = new QComboBox(&d);
        combo->setEditable(true);
        auto* layout = new QVBoxLayout(&d);
        layout->addWidget(name);
        layout->addWidget(code);
        layout->addWidget(combo);
        d.show();
        QCOMPARE(name->maxLength(), 255);
        QCOMPARE(code->maxLength(), 20);
        QCOMPARE(combo->lineEdit()->maxLength(), 255);
        // A box made after the window showed is limited as well.
        auto* late = new QLineEdit(&d);
        layout->addWidget(late);
        late->show();
        QCOMPARE(late->maxLength(), 255);
    }

    // What the box lets through is stored and found on either database,
    // without a raw database message.
    void longestTypedNameSavesAndSearches()
    {
        QDialog d;
        auto* box = new QLineEdit(&d);
        d.show();
        QTest::keyClicks(box, QString(300, QChar(u'x')));
        QCOMPARE(box->text().size(), 255);
        box->clear();
        box->insert(QString(100000, QChar(u'地'))); // pasted
        const QString typed = box->text();
        QCOMPARE(typed.size(), 255);

        test::TestDb t;
        YQ_REQUIRE_DB(t);
        Db& db = t.db();
        QCOMPARE(db.exec("insert into 工地名称 (工地编号, 工地名称) values (7, ?)", {typed}), 1);
        QCOMPARE(db.firstValue("select 工地编号 from 工地名称 where 工地名称 = ?", {typed}).toInt(), 7);
        const QVariant found = db.firstValue("select count(*) from 工地名称 where " +
                                                 dialect::containsCi(db.backend(), "工地名称"),
                                             {dialect::containsPattern(typed)});
        QVERIFY2(found.isValid(), qPrintable(db.lastError()));
        QCOMPARE(found.toInt(), 1);
    }
};

QTEST_MAIN(TstTextLimits)
#include "tst_text_limits.moc"
