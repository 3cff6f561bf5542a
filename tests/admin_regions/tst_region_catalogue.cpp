// The built-in region lists: every province's cities with their count of
// district names, and lookups of single cities, exact to the character.
#include "admin/regions/region_catalogue.h"

#include <QSet>
#include <QtTest>

using namespace yq;

class TstRegionCatalogue : public QObject {
    Q_OBJECT

private slots:
    void provinces()
    {
        const QStringList& p = RegionCatalogue::provinces();
        QCOMPARE(p.size(), 34);
        QCOMPARE(p.first(), QString("北京市"));
        QCOMPARE(p[9], QString("江苏省"));
        QCOMPARE(p[30], QString("新疆维吾尔族自治区"));
        QCOMPARE(p.last(), QString("台湾省"));
    }

    void provinceBlocks_data()
    {
        QTest::addColumn<QString>("province");
        QTest::addColumn<int>("cities");
        QTest::addColumn<int>("names");
        QTest::addColumn<QString>("firstCity");
        QTest::addColumn<QString>("lastCity");
        const struct {
            const char* province;
            int cities;
            int names;
            const char* first;
            const char* last;
        } blocks[] = {
            {"北京市", 1, 16, "北京市", "北京市"},
            {"天津市", 1, 16, "天津市", "天津市"},
            {"河北省", 11, 166, "石家庄市", "衡水市"},
            {"山西省", 11, 116, "太原市", "吕梁市"},
            {"内蒙古自治区", 12, 102, "呼和浩特市", "阿拉善盟"},
            {"辽宁省", 14, 100, "沈阳市", "葫芦岛市"},
            {"吉林省", 9, 60, "长春市", "延边朝鲜族自治州"},
            {"黑龙江省", 13, 133, "哈尔滨市", "大兴安岭地区"},
            {"上海市", 1, 16, "上海市", "上海市"},
            {"江苏省", 13, 96 + 11, "南京市", "宿迁市"},                // with 南京市 first
            {"浙江省", 11, 88, "杭州市", "丽水市"},
            {"安徽省", 16, 120, "合肥市", "宣城市"},
            {"福建省", 9, 83, "福州市", "宁德市"},
            {"江西省", 11, 99, "南昌市", "上饶市"},
            {"山东省", 16, 154, "济南市", "菏泽市"},
            {"河南省", 17, 181, "郑州市", "驻马店市"},
            {"湖北省", 13, 101, "武汉市", "恩施土家族苗族自治州"},
            {"湖南省", 14, 138, "长沙市", "湘西土家族苗族自治州"},
            {"广东省", 21, 181, "广州市", "云浮市"},
            {"广西壮族自治区", 13 + 1, 100 + 4, "南宁市", "崇左市"},   // with 北海市
            {"海南省", 4 + 1, 29 + 15, "海口市", "省直辖县级行政区划"},
            {"重庆市", 1, 38, "重庆市", "重庆市"},
            {"四川省", 21, 186, "成都市", "凉山彝族自治州"},
            {"贵州省", 9, 88, "贵阳市", "黔南布依族苗族自治州"},
            {"云南省", 16, 129, "昆明市", "迪庆藏族自治州"},
            {"西藏自治区", 7, 77, "拉萨市", "阿里地区"},
            {"陕西省", 10, 107, "西安市", "商洛市"},
            {"甘肃省", 14, 93, "兰州市", "甘南藏族自治州"},
            {"青海省", 8, 45, "西宁市", "海西蒙古族藏族自治州"},
            {"宁夏回族自治区", 5, 22, "银川市", "中卫市"},
            {"新疆维吾尔族自治区", 14 + 1, 98 + 5, "乌鲁木齐市", "自治区直辖县级行政区划"},
            {"香港特别行政区", 1, 4 + 5 + 9, "香港", "香港"},            // its three areas' names
            {"澳门特别行政区", 1, 5 + 3, "澳门", "澳门"},
            {"台湾省", 9, 157, "台北市", "桃园市"},
        };
        for (const auto& b : blocks)
            QTest::newRow(b.province) << QString(b.province) << b.cities << b.names << QString(b.first)
                                      << QString(b.last);
    }
    void provinceBlocks()
    {
        QFETCH(QString, province);
        QFETCH(int, cities);
        QFETCH(int, names);
        QFETCH(QString, firstCity);
        QFETCH(QString, lastCity);
        const QStringList list = RegionCatalogue::cities(province);
        QCOMPARE(list.size(), cities);
        QCOMPARE(list.first(), firstCity);
        QCOMPARE(list.last(), lastCity);
        int total = 0;
        for (const QString& city : list)
            total += static_cast<int>(RegionCatalogue::districts(province, city).size());
        QCOMPARE(total, names);
    }

    void everyCityOnce()
    {
        QSet<QString> seen;
        int total = 0;
        for (const QString& p : RegionCatalogue::provinces())
            for (const QString& c : RegionCatalogue::cities(p)) {
                QVERIFY2(!seen.contains(c), qPrintable(c));
                seen.insert(c);
                ++total;
                const QStringList d = RegionCatalogue::districts(p, c);
                QCOMPARE(QSet<QString>(d.begin(), d.end()).size(), d.size());
                for (const QString& name : d)
                    QVERIFY(!name.isEmpty() && name.trimmed() == name);
            }
        QCOMPARE(total, 347 + 3);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("province");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QStringList>("some"); // count, then position:name pairs ("-1" the last)
        const auto row = [](const char* p, const char* c, QStringList some) {
            QTest::newRow((QString(p) + "/" + c).toUtf8()) << QString(p) << QString(c) << some;
        };
        row("北京市", "北京市", {"16", "0:东城区", "5:海定区", "-1:延庆区"});
        row("天津市", "天津市", {"16", "0:河西区"});
        row("河北省", "张家口市", {"16", "10:魏县"});
        row("山西省", "长治市", {"12", "0:路州区", "-1:沁源县"});
        row("内蒙古自治区", "巴彦淖尔市", {"7", "-1:杭棉后旗"});
        row("辽宁省", "锦州市", {"7", "0:太和区", "-1:义县"});
        row("辽宁省", "本溪市", {"6", "0:平社区"});
        row("吉林省", "吉林市", {"9", "5:华甸市"});
        row("黑龙江省", "牡丹江市", {"11", "5:牡丹江经济技术开发区"});
        row("上海市", "上海市", {"16", "0:黄浦区", "-1:崇明区"});
        row("江苏省", "南京市", {"11", "0:玄武区", "-1:高淳区"});
        row("江苏省", "泰州市", {"7", "3:泰州医药高新技术产业开发区"});
        row("福建省", "泉州市", {"11", "7:德化县"});
        row("安徽省", "芜湖市", {"10", "-1:安徽芜湖长江大桥经济开发区"});
        row("江西省", "南昌市", {"9", "0:东湖区", "-1:进贤县"});
        row("山东省", "枣庄市", {"6", "0:市中区", "-1:滕州市"});
        row("河南省", "郑州市", {"15", "0:中原区", "-1:登封市"});
        row("湖北省", "鄂州市", {"3", "0:梁子湖区", "1:华容区", "2:鄂城区"});
        row("湖北省", "恩施土家族苗族自治州", {"8", "0:恩施市"});
        row("湖南省", "衡阳市", {"15", "-1:蒸湘区"});
        row("广东省", "东莞市", {"35", "-1:东莞生态园"});
        row("广西壮族自治区", "崇左市", {"0"});
        row("广西壮族自治区", "北海市", {"4", "0:海城区"});
        row("海南省", "三沙市", {"3", "-1:中沙群岛的岛礁及其海域"});
        row("海南省", "省直辖县级行政区划", {"15", "0:五指山市"});
        row("重庆市", "重庆市", {"38", "25:武隆区", "26:城口县"});
        row("云南省", "邵通市", {"11", "0:昭阳区", "-1:水富市"});
        row("西藏自治区", "拉萨市", {"12", "-1:达孜工业园区"});
        row("甘肃省", "嘉峪关市", {"6", "0:新城镇", "3:雄关区"});
        row("新疆维吾尔族自治区", "乌鲁木齐市", {"10", "-1:乌鲁木齐高新技术产业开发区"});
        row("新疆维吾尔族自治区", "自治区直辖县级行政区划", {"5", "0:石河子市"});
        row("香港特别行政区", "香港", {"18", "0:中西区", "4:九龙城区", "8:离岛区", "-1:黄大仙区"});
        row("澳门特别行政区", "澳门", {"8", "0:花地玛堂区", "-1:路氹城"});
        row("台湾省", "基隆市", {"0"});
        row("台湾省", "台中市", {"29", "-1:大安区"});
        row("台湾省", "高雄市", {"38", "0:楠梓区"});
        // The lookup is by province and city together, exactly.
        row("山西省", "石家庄市", {"0"});
        row("陕西省", "西安市 ", {"0"});
        row("湖北省", "省直辖县级行政区划", {"0"});
        row("山东省", "莱芜市", {"0"});
        row("昭通市", "昭通市", {"0"});
    }
    void lookups()
    {
        QFETCH(QString, province);
        QFETCH(QString, city);
        QFETCH(QStringList, some);
        const QStringList d = RegionCatalogue::districts(province, city);
        QCOMPARE(d.size(), some.takeFirst().toInt());
        for (const QString& pair : some) {
            const int at = pair.section(':', 0, 0).toInt();
            QCOMPARE(d.at(at < 0 ? d.size() + at : at), pair.section(':', 1));
        }
    }

    void trimming()
    {
        QCOMPARE(trimSpaces("  山东省 "), QString("山东省"));
        QCOMPARE(trimSpaces("\t山东省"), QString("\t山东省"));
        QCOMPARE(trimSpaces("山东省\u3000"), QString("山东省\u3000"));
        QCOMPARE(trimSpaces("   "), QString());
    }
};

QTEST_MAIN(TstRegionCatalogue)
#include "tst_region_catalogue.moc"
