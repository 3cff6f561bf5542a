// The database build check and the hosted service's newer releases.
#include "app/hosted_config.h"
#include "app/version_check.h"
#include "seams/http_get.h"
#include "support/app_fixture.h"

#include <QtTest>

using namespace yq;

namespace {

class FakeHttp : public HttpGet {
public:
    std::optional<QByteArray> get(const QUrl& url, int) override
    {
        asked << url.toString();
        const auto it = pages.find(url.path().isEmpty() ? url.toString() : url.path());
        if (it == pages.end())
            return std::nullopt;
        return it->second;
    }
    std::map<QString, QByteArray> pages;
    QStringList asked;
};

} // namespace

class TstVersionCheck : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::AppFixture> f;
    FakeHttp http;
    HostedConfig hosted;
    int ends = 0;

    void check(VersionState& state)
    {
        CheckDbVersion(f->ctx, http, hosted, state, [this] { ++ends; });
    }
    void acceptNotice()
    {
        f->modal.steps << [](QDialog& d) {
            d.accept();
            return int(QDialog::Accepted);
        };
    }

private slots:
    void init()
    {
        f = std::make_unique<test::AppFixture>();
        YQ_REQUIRE_DB(*f);
        http = FakeHttp();
        hosted = HostedConfig();
        hosted.downloadHost = "down.example";
        hosted.upgradeUrl = "http://down.example/setup.exe";
        hosted.probeUrls = {"http://probe.example/a"};
        ends = 0;
    }
    void cleanup() { f.reset(); }

    void sameBuildShowsNothing()
    {
        http.pages["/down/html/download/MyVersion.txt"] = "20230101";
        VersionState state;
        check(state);
        QVERIFY(f->prompt.shown.isEmpty());
        QVERIFY(f->modal.shownNames.isEmpty());
        QCOMPARE(ends, 0);
    }

    void newerReleaseIsOffered()
    {
        http.pages["/down/html/download/MyVersion.txt"] = "20240101";
        http.pages["/down/html/download/MyNotice.txt"] = "新版本<b>说明</b>";
        acceptNotice();
        f->prompt.answers << false;
        VersionState state;
        check(state);
        QCOMPARE(f->modal.shownNames, QStringList{"frmTip"});
        QCOMPARE(f->prompt.shown.size(), 1);
        QVERIFY(f->prompt.shown[0].question);
        QVERIFY(f->shell.opened.isEmpty());
        QCOMPARE(state.notice, QString("新版本<b>说明</b>"));
        QCOMPARE(ends, 0);
    }

    void otherDatabaseBuildEndsTheRun_data()
    {
        QTest::addColumn<bool>("internet");
        QTest::newRow("online") << true;
        QTest::newRow("offline") << false;
    }
    void otherDatabaseBuildEndsTheRun()
    {
        QFETCH(bool, internet);
        f->db().exec("update MyVersion set version = 20220101");
        if (internet)
            http.pages["/a"] = "ok";
        acceptNotice();
        VersionState state;
        check(state);
        QCOMPARE(ends, 1);
        QCOMPARE(f->prompt.texts().first(), QString("系统检测到您的软件版本与服务器版本不一致,请通知管理员！"));
        QCOMPARE(f->prompt.texts().last(), internet ? QString("下载完成后，请退出软件，手工安装您下载的升级包！")
                                                    : QString("未连接到Internet,请向管理员索取最新的升级包！"));
        QCOMPARE(f->shell.opened.size(), internet ? 1 : 0);
    }

    void unreadableVersionFileOffersNothing()
    {
        http.pages["/down/html/download/MyVersion.txt"] = "not a number";
        VersionState state;
        check(state);
        QCOMPARE(state.publishedBuild, 0);
        QVERIFY(f->prompt.shown.isEmpty());
    }

    void noConfiguredHostAsksNobody()
    {
        hosted.downloadHost.clear();
        VersionState state;
        check(state);
        QVERIFY(http.asked.isEmpty());
        QCOMPARE(ends, 0);
    }
};

QTEST_MAIN(TstVersionCheck)
#include "tst_version_check.moc"
