// The cascade of the province, city and district boxes: on plain boxes, and
// in the site window, where a choice fills the box below and typing or
// loading a site sets texts only.
#include "admin/regions/region_boxes.h"
#include "admin/sites/site_window.h"
#include "support/app_fixture.h"
#include "support/window_helpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

#include <array>

using namespace yq;
using test::comboItems;

class TstRegionBoxes : public QObject {
    Q_OBJECT

private:
    QComboBox province, city, district;

    static void prepare(QComboBox& box)
    {
        box.setEditable(true);
        box.clear();
    }

private slots:
    void init()
    {
        for (QComboBox* b : {&province, &city, &district})
            prepare(*b);
    }

    void cascade_data()
    {
        QTest::addColumn<QString>("provinceText");
        QTest::addColumn<QString>("cityText"); // the city box's text when a city is chosen
        QTest::addColumn<int>("cities");
        QTest::addColumn<int>("districts");
        QTest::addColumn<QString>("first");
        QTest::newRow("province with spaces") << "  江西省 " << "萍乡市" << 11 << 5 << "安源区";
        QTest::newRow("city with a space") << "江西省" << "萍乡市 " << 11 << 0 << "";
        QTest::newRow("municipality") << "重庆市" << "重庆市" << 1 << 38 << "万州区";
        QTest::newRow("no districts") << "广西壮族自治区" << "崇左市" << 14 << 0 << "";
        QTest::newRow("hong kong") << "香港特别行政区" << "香港" << 1 << 18 << "中西区";
        QTest::newRow("no province") << "" << "南昌市" << 0 << 0 << "";
        QTest::newRow("tab before province") << "\t江西省" << "南昌市" << 0 << 0 << "";
        QTest::newRow("full-width space") << "湖北省\u3000" << "武汉市" << 0 << 0 << "";
    }
    void cascade()
    {
        QFETCH(QString, provinceText);
        QFETCH(QString, cityText);
        QFETCH(int, cities);
        QFETCH(int, districts);
        QFETCH(QString, first);
        district.addItems({"旧区"});
        district.setEditText("旧区");
        province.setEditText(provinceText);
        FillCities(&province, &city);
        QCOMPARE(city.count(), cities);
        QCOMPARE(city.currentText(), QString());
        QCOMPARE(comboItems(district), QStringList{"旧区"}); // the district box waits for a city
        QCOMPARE(district.currentText(), QString("旧区"));
        city.setEditText(cityText);
        FillDistricts(&province, &city, &district);
        QCOMPARE(district.count(), districts);
        QCOMPARE(district.itemText(0), first);
        QCOMPARE(district.currentText(), QString());
        QCOMPARE(district.currentIndex(), -1);
        QCOMPARE(city.currentText(), cityText);
    }

    void refillingAndStaleLists()
    {
        province.setEditText("湖南省");
        FillCities(&province, &city);
        FillCities(&province, &city);
        QCOMPARE(city.count(), 14); // chosen again: listed once
        city.setEditText("长沙市");
        FillDistricts(&province, &city, &district);
        FillDistricts(&province, &city, &district);
        QCOMPARE(district.count(), 9);
        // The province typed over: the city is looked up under the province the box shows now.
        province.setEditText("广东省");
        FillDistricts(&province, &city, &district);
        QCOMPARE(district.count(), 0);
        QCOMPARE(city.count(), 14);
    }

    void siteWindow()
    {
        test::AppFixture f;
        YQ_REQUIRE_DB(f);
        Db& db = f.db();
        db.exec("insert into 工程项目表 (工程项目编号, 工程项目名称) values ('XM1', '一期')");
        db.exec("insert into 工地名称 (工地编号, 工地名称, 工程项目编号, 材料控制流程, 省份, 城市) "
                "values (1, '一号', 'XM1', 2, ' 江苏省', '南京市 ')");
        f.signIn("010001", {"一号"});
        SiteWindow w(f.ctx);
        const std::array boxes{w.findChild<QComboBox*>("Cmbxz(0)"), w.findChild<QComboBox*>("Cmbxz(1)"),
                                 w.findChild<QComboBox*>("Cmbxz(2)")};
        QCOMPARE(boxes[0]->count(), 34);
        QCOMPARE(boxes[1]->count(), 0);

        // Typing a province runs nothing.
        for (const QChar ch : QString("上海市"))
            QTest::sendKeyEvent(QTest::Click, boxes[0]->lineEdit(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QCOMPARE(boxes[0]->currentText(), QString("上海市"));
        QCOMPARE(boxes[1]->count(), 0);

        // A choice with the arrow keys fills the box below.
        boxes[0]->setCurrentIndex(-1);
        boxes[0]->clearEditText();
        QTest::keyClick(boxes[0], Qt::Key_Down);
        QCOMPARE(boxes[0]->currentText(), QString("北京市"));
        QCOMPARE(comboItems(*boxes[1]), QStringList{"北京市"});
        QTest::keyClick(boxes[1], Qt::Key_Down);
        QCOMPARE(boxes[2]->count(), 16);
        QCOMPARE(boxes[2]->itemText(5), QString("海定区"));
        QCOMPARE(boxes[2]->currentText(), QString());

        // Loading a site sets the three texts as stored and leaves the lists.
        w.loadNode(test::treeNode(*w.findChild<QTreeWidget*>("Tree"), "bh1"));
        QCOMPARE(boxes[0]->currentText(), QString(" 江苏省"));
        QCOMPARE(boxes[1]->currentText(), QString("南京市 "));
        QCOMPARE(boxes[2]->currentText(), QString());
        QCOMPARE(comboItems(*boxes[1]), QStringList{"北京市"});
        QCOMPARE(boxes[2]->count(), 16);
        // Choosing the loaded province again offers its cities; the first is 南京市.
        const int jiangsu = boxes[0]->findText("江苏省");
        boxes[0]->setCurrentIndex(jiangsu);
        emit boxes[0]->activated(jiangsu);
        QCOMPARE(boxes[1]->itemText(0), QString("南京市"));
        QCOMPARE(boxes[1]->count(), 13);
    }
};

QTEST_MAIN(TstRegionBoxes)
#include "tst_region_boxes.moc"
