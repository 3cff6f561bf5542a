// Receiving units, pickers and progress stages of a site: numbering, saving,
// the picker name rule and deleting a unit with its pickers.
#include "admin/sites/site_lists.h"
#include "support/app_fixture.h"

#include <QtTest>

using namespace yq;
using namespace yq::sites;

class TstSiteLists : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::AppFixture> f;

    EntrySave add(const SiteListKind& k, const Args& scope, const QString& name, int number = 0)
    {
        return saveEntry(f->db(), k, 1, scope, number ? number : nextEntryNo(f->db(), k, scope), name);
    }
    QStringList names(const SiteListKind& k, const Args& scope)
    {
        QStringList out;
        for (const NumberedName& e : listEntries(f->db(), k, scope))
            out << QString("%1 %2").arg(e.number).arg(e.name);
        return out;
    }

private slots:
    void init()
    {
        f = std::make_unique<test::AppFixture>();
        YQ_REQUIRE_DB(*f);
    }
    void cleanup() { f.reset(); }

    void numbering()
    {
        for (const SiteListKind* k : {&unitsKind(), &stagesKind()}) {
            QCOMPARE(nextEntryNo(f->db(), *k, {5}), 1);
            for (const char* n : {"甲", "乙", "丙"})
                QCOMPARE(add(*k, {5}, n).outcome, EntrySave::Saved);
            QCOMPARE(names(*k, {5}), (QStringList{"1 甲", "2 乙", "3 丙"}));
            QCOMPARE(nextEntryNo(f->db(), *k, {6}), 1);  // per site
            QVERIFY(removeEntry(f->db(), *k, {5}, 3));
            QCOMPARE(nextEntryNo(f->db(), *k, {5}), 3);  // the highest is given out again
            QVERIFY(removeEntry(f->db(), *k, {5}, 2));
            QCOMPARE(add(*k, {5}, "丁").number, 2);
            QVERIFY(removeEntry(f->db(), *k, {5}, 2));
            QCOMPARE(add(*k, {5}, "丁", 3).number, 3);
            QCOMPARE(nextEntryNo(f->db(), *k, {5}), 4);  // 2 stays free
        }
        // Pickers number per unit, whatever the units' numbers.
        add(pickersKind(), {5, 1}, "张三");
        add(pickersKind(), {5, 1}, "李四");
        QCOMPARE(nextEntryNo(f->db(), pickersKind(), {5, 1}), 3);
        QCOMPARE(nextEntryNo(f->db(), pickersKind(), {5, 2}), 1);
    }

    void savingNamesAndNumbers()
    {
        // Names are stored trimmed; repeated unit and stage names are allowed.
        QCOMPARE(add(unitsKind(), {1}, " 木工班 ").outcome, EntrySave::Saved);
        QCOMPARE(add(unitsKind(), {1}, "木工班").outcome, EntrySave::Saved);
        QCOMPARE(names(unitsKind(), {1}), (QStringList{"1 木工班", "2 木工班"}));
        // A blank or taken number takes the next one.
        QCOMPARE(saveEntry(f->db(), unitsKind(), 1, {1}, 0, "钢筋班").number, 3);
        QCOMPARE(saveEntry(f->db(), unitsKind(), 1, {1}, 2, "瓦工班").number, 4);
        // Renaming by number; an unknown number or no edit state changes nothing.
        QCOMPARE(saveEntry(f->db(), unitsKind(), 2, {1}, 2, " 水电班").outcome, EntrySave::Saved);
        QCOMPARE(saveEntry(f->db(), unitsKind(), 2, {1}, 9, "x").outcome, EntrySave::NothingToSave);
        QCOMPARE(saveEntry(f->db(), unitsKind(), 0, {1}, 0, "x").outcome, EntrySave::NothingToSave);
        QCOMPARE(names(unitsKind(), {1}), (QStringList{"1 木工班", "2 水电班", "3 钢筋班", "4 瓦工班"}));
    }

    void pickerNamesOncePerUnit()
    {
        QCOMPARE(add(pickersKind(), {1, 1}, " 张三").outcome, EntrySave::Saved);
        QCOMPARE(names(pickersKind(), {1, 1}), QStringList{"1 张三"});
        QCOMPARE(add(pickersKind(), {1, 1}, "张三 ").outcome, EntrySave::Duplicate);
        QCOMPARE(add(pickersKind(), {1, 2}, "张三").outcome, EntrySave::Saved);
        QCOMPARE(add(pickersKind(), {2, 1}, "张三").outcome, EntrySave::Saved);
        // Saving a loaded picker under its own name is refused as well.
        QCOMPARE(saveEntry(f->db(), pickersKind(), 2, {1, 1}, 1, "张三").outcome, EntrySave::Duplicate);
        QCOMPARE(saveEntry(f->db(), pickersKind(), 2, {1, 1}, 1, "张三丰").outcome, EntrySave::Saved);
    }

    void deletingAUnitTakesItsPickers()
    {
        add(unitsKind(), {1}, "木工班");
        add(unitsKind(), {1}, "钢筋班");
        add(pickersKind(), {1, 1}, "张三");
        add(pickersKind(), {1, 1}, "李四");
        add(pickersKind(), {1, 2}, "王五");
        add(pickersKind(), {2, 1}, "赵六");
        QVERIFY(removeUnit(f->db(), 1, 1));
        QCOMPARE(names(unitsKind(), {1}), QStringList{"2 钢筋班"});
        QVERIFY(names(pickersKind(), {1, 1}).isEmpty());
        QCOMPARE(names(pickersKind(), {1, 2}), QStringList{"1 王五"});
        QCOMPARE(names(pickersKind(), {2, 1}), QStringList{"1 赵六"});
    }
};

QTEST_MAIN(TstSiteLists)
#include "tst_site_lists.moc"
