#include "office/workflow/workflow.h"
#include "office/workflow/workflow_window.h"
#include "office_fixture.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

Q_DECLARE_METATYPE(yq::office::WorkflowConditions)

using namespace yq;
using namespace yq::office;
using namespace yq::test;

namespace {

void storeItems(OfficeFixture& f)
{
    const std::tuple<const char*, const char*, const char*, const char*, const char*> items[] = {
        {"u1", "一号", "请假", "张三", "2023-01-03"}, {"u2", "一号", "用车", "李四", "2023-01-05"},
        {"u3", "一号", "请假", "李四", nullptr},      {"u4", "二号", "请假", "张三", "2023-01-05"}};
    int order = 0;
    for (const auto& [uuid, site, process, initiator, date] : items) {
        QCOMPARE(f.db().exec("insert into qv_oa_yw (uuid, gdmc, lcmc, sy, fqr, tjrq, createDate) values (?, ?, ?, '事由', ?, ?, ?)",
                             {QString::fromUtf8(uuid), QString::fromUtf8(site), QString::fromUtf8(process),
                              QString::fromUtf8(initiator), date ? QVariant(QString::fromUtf8(date)) : QVariant(),
                              QStringLiteral("2023-01-0%1 08:00:00").arg(5 - order++)}),
                 1);
        for (const char* table : {"insert into qv_oa_examine (uuid, spr) values (?, '王五')",
                                  "insert into qv_oa_cs (uuid, csr) values (?, '张三丰')"})
            QCOMPARE(f.db().exec(QString::fromUtf8(table), {QString::fromUtf8(uuid)}), 1);
    }
}

QStringList uuids(const WorkflowList& list)
{
    QStringList out;
    for (const WorkflowItem& w : list.rows)
        out << w.uuid;
    return out;
}

} // namespace

class TstWorkflow : public QObject {
    Q_OBJECT

private slots:
    void query_data()
    {
        QTest::addColumn<WorkflowConditions>("c");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QString>("message");
        QTest::newRow("site, by creation") << WorkflowConditions{" 一号 ", {}, {}, {}, {}} << QStringList{"u3", "u2", "u1"} << "";
        QTest::newRow("blank site") << WorkflowConditions{"  ", {}, {}, {}, {}} << QStringList{} << "请选择工地名称！";
        QTest::newRow("one-digit date") << WorkflowConditions{"一号", "2023-1-5", {}, {}, {}} << QStringList{"u2"} << "";
        QTest::newRow("date range leaves out undated") << WorkflowConditions{"一号", "2023-01-01", "2023-01-31", {}, {}}
                                                        << QStringList{"u2", "u1"} << "";
        QTest::newRow("blank date") << WorkflowConditions{"一号", " ", {}, {}, {}} << QStringList{}
                                    << "日期格式输入不正确，正确格式\n应为( ####-##-##)。";
        QTest::newRow("process") << WorkflowConditions{"一号", {}, {}, " 请假 ", {}} << QStringList{"u3", "u1"} << "";
        QTest::newRow("process of blanks means empty") << WorkflowConditions{"一号", {}, {}, " ", {}} << QStringList{} << "";
        QTest::newRow("initiator") << WorkflowConditions{"一号", {}, {}, {}, "李四"} << QStringList{"u3", "u2"} << "";
        QTest::newRow("initiator of blanks: none") << WorkflowConditions{"一号", {}, {}, {}, "  "}
                                                   << QStringList{"u3", "u2", "u1"} << "";
    }
    void query()
    {
        QFETCH(WorkflowConditions, c);
        QFETCH(QStringList, found);
        QFETCH(QString, message);
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        storeItems(f);
        const WorkflowList list = queryWorkflow(f.db(), c);
        QCOMPARE(list.message, message);
        QCOMPARE(uuids(list), found);
    }

    void deletesTakeExactlyTheItemsWithTheirRows()
    {
        OfficeFixture f(kSuperUserId);
        YQ_REQUIRE_DB(f.t);
        storeItems(f);
        QCOMPARE(deleteWorkflowItems(f.db(), f.ctx.session(), {" u2 ", "u3"}), 2);
        for (const char* table : {"qv_oa_yw", "qv_oa_examine", "qv_oa_cs"}) {
            QCOMPARE(f.count(QStringLiteral("select count(*) from %1").arg(QString::fromUtf8(table))), 2);
            QCOMPARE(f.count(QStringLiteral("select count(*) from %1 where uuid in ('u2', 'u3')").arg(QString::fromUtf8(table))), 0);
        }
        f.signIn(kZhang, {"一号"});
        QCOMPARE(deleteWorkflowItems(f.db(), f.ctx.session(), {"u1"}), -1);
        QCOMPARE(f.count("select count(*) from qv_oa_yw"), 2);
    }

    void windowDeletesCurrentAndListed()
    {
        OfficeFixture f(kSuperUserId);
        YQ_REQUIRE_DB(f.t);
        storeItems(f);
        WorkflowWindow w(f.ctx);
        w.deleteCurrent();
        w.deleteListed();
        QCOMPARE(f.prompt.texts(), (QStringList{"请在查询列表里选择要删除的记录！", "查询列表里没有数据，请查询后再行删除操作！"}));
        w.findChild<QComboBox*>("Cmbfind")->setEditText(QStringLiteral("一号"));
        w.query();
        QCOMPARE(w.grid()->dataRows(), 3);
        w.grid()->setCurrentRow(2);
        w.showRow(2);
        QCOMPARE(w.findChild<QLineEdit*>("Txt(0)")->text(), QStringLiteral("u2"));
        w.deleteCurrent();
        QCOMPARE(w.grid()->dataRows(), 2);
        QCOMPARE(w.grid()->text(2, 0), QStringLiteral("3"));
        QVERIFY(w.findChild<QLineEdit*>("Txt(0)")->text().isEmpty());
        QCOMPARE(f.count("select count(*) from qv_oa_yw where uuid = 'u2'"), 0);

        f.prompt.answers = {false};
        w.deleteListed();
        QCOMPARE(f.count("select count(*) from qv_oa_yw"), 3);
        f.prompt.answers = {true};
        w.deleteListed();
        QCOMPARE(f.prompt.texts().last(), QStringLiteral("确定要删除查询列表中的全部记录吗？"));
        QCOMPARE(w.grid()->dataRows(), 0);
        QCOMPARE(f.count("select count(*) from qv_oa_yw"), 1);
        QCOMPARE(f.count("select count(*) from qv_oa_examine"), 1);
    }
};


QTEST_MAIN(TstWorkflow)
#include "tst_workflow.moc"
