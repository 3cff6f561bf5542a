#include "files/attachments.h"
#include "office/attachments/attachment_centre.h"
#include "office/attachments/attachment_centre_window.h"
#include "office_fixture.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

using namespace yq;
using namespace yq::office;
using namespace yq::test;

namespace {

void storeKeys(OfficeFixture& f)
{
    const std::pair<const char*, const char*> rows[] = {
        {"ZL230105001", "一号"}, {"zl230105002", "二号"}, {"FK230105001", "一号"}, {"FKJD230105001", "一号"},
        {"YS230105001", "二号"}, {"XM230105001", "三号"}, {"RK230105001", "一号"}};
    for (const auto& [id, site] : rows)
        QCOMPARE(f.db().exec("insert into 附件表 (ID, 文件名称, 文件扩展名, 内容, 上传日期, 上传人, 工地名称)"
                             " values (?, ?, '.jpg', ?, '2023-01-05', '张三', ?)",
                             {QString::fromUtf8(id), QStringLiteral("图") + QString::fromUtf8(id).left(2),
                              QByteArray("x"), QString::fromUtf8(site)}),
                 1);
}

QStringList idsOf(const AttachmentList& list)
{
    QStringList ids;
    for (const AttachmentRow& r : list.rows)
        ids << r.id;
    ids.sort();
    return ids;
}

} // namespace

class TstAttachmentCentre : public QObject {
    Q_OBJECT

private slots:
    void treeKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("area") << "Kt" << "项目开拓";
        QTest::newRow("project function") << "Ry1" << "立项管理";
        QTest::newRow("sixth of Ht") << "Ht6" << "供销采购合同管理";
        QTest::newRow("seventeenth of Zj") << "Zj17" << "汇票管理";
        QTest::newRow("last") << "Xc4" << "会议纪要管理";
    }
    void treeKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QString found;
        for (const CentreNode& n : attachmentCentreTree())
            if (n.key == key)
                found = n.text;
        QCOMPARE(found, text);
    }

    void nodeLists_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("site");
        QTest::addColumn<QStringList>("ids"); // {"-"}: the node lists nothing
        const QStringList zl = {"ZL230105001", "zl230105002"};
        QTest::newRow("rentals, any case") << "材料租赁管理" << "" << zl;
        QTest::newRow("quality shares ZL") << "质量检查管理" << " " << zl;
        QTest::newRow("one site, trimmed") << "材料租赁管理" << " 二号 " << QStringList{"zl230105002"};
        QTest::newRow("FK catches FKJD") << "供应商(无合同)付款管理" << "" << QStringList{"FK230105001", "FKJD230105001"};
        QTest::newRow("the contract payments too") << "供销(采购)合同付款管理" << "" << QStringList{"FK230105001", "FKJD230105001"};
        QTest::newRow("FKJD alone") << "付款进度设置" << "" << QStringList{"FKJD230105001"};
        QTest::newRow("budget area lists like its function") << "预算管理" << "" << QStringList{"YS230105001"};
        QTest::newRow("not the user's site") << "立项管理" << "" << QStringList{};
        QTest::newRow("no prefix") << "发票管理" << "" << QStringList{"-"};
        QTest::newRow("an area") << "材料管理" << "" << QStringList{"-"};
    }
    void nodeLists()
    {
        QFETCH(QString, node);
        QFETCH(QString, site);
        QFETCH(QStringList, ids);
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        storeKeys(f);
        const auto filter = centreNodeFilter(f.ctx.session(), node, site);
        if (ids == QStringList{"-"}) {
            QVERIFY(!filter);
            return;
        }
        QVERIFY(filter);
        QCOMPARE(idsOf(ListAttachmentsWhere(f.db(), *filter)), ids);
    }

    void windowListsSearchesAndOpens()
    {
        OfficeFixture f;
        YQ_REQUIRE_DB(f.t);
        storeKeys(f);
        AttachmentCentreWindow w(f.ctx);
        QTreeWidgetItem* rentals = w.tree()->findItems(QStringLiteral("材料租赁管理"), Qt::MatchExactly | Qt::MatchRecursive)
                                       .value(0);
        QVERIFY(rentals);
        w.clickNode(rentals);
        QCOMPARE(w.grid()->dataRows(), 2);
        w.search(QStringLiteral("图"));
        QCOMPARE(f.prompt.texts(), QStringList{"请选择工地名称！"});
        QCOMPARE(w.grid()->dataRows(), 2);
        w.findChild<QComboBox*>("Cmb")->addItem(QStringLiteral("一号"));
        w.search(QStringLiteral(" 图FK "));
        QCOMPARE(w.grid()->dataRows(), 2); // FK and FKJD, at every site of the user
        w.grid()->setCurrentRow(1);
        w.openChosen();
        QCOMPARE(f.shell.opened.size(), 1);
        QVERIFY(f.shell.opened.first().endsWith(QStringLiteral(".jpg")));
    }
};

QTEST_MAIN(TstAttachmentCentre)
#include "tst_attachment_centre.moc"
