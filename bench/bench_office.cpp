// Speed of the notice readers and of the two file lists.
// Notices: 10^5 notices with 10 read rows each (10^6): the main windows'
// unread check, and the history of a user who received 2,000 of them.
// Files: 10^5 attachments and 10^5 library files over 50 sites, each of
// YQ_BENCH_OFFICE_FILE_KIB KiB (default 8): the attachment centre's list of
// one function and its name search; the library's folder click and search.
// The lists never read 内容; covering indexes keep them off the blobs.
#include "app/main_windows/notices.h"
#include "bench_sites.h"
#include "db/db.h"
#include "db/transaction.h"
#include "files/attachments.h"
#include "files/library_files.h"
#include "office/attachments/attachment_centre.h"
#include "office/notices/notices.h"
#include "session/session.h"
#include "support/test_db.h"

#include <QDate>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

using namespace yq;

namespace {

constexpr int kNotices = 100000;
constexpr int kReaders = 10;
constexpr int kSites = 50;
constexpr int kFiles = 100000;
const QStringList kPrefixes = {"RK", "CK", "ZL", "FK", "FKJD", "HB", "JH", "YS", "SK", "NEWS"};

QString userName(int i)
{
    return QStringLiteral("用户%1").arg(i);
}
// Notice i goes to users i % 500 … (ten users in a row), so each user
// receives 2,000 notices; users 0 to 9 have read theirs, the rest have not.
test::TestDb& noticeDb()
{
    static test::TestDb t;
    static bool filled = false;
    if (!filled) {
        filled = true;
        Transaction tx(t.db());
        QSqlQuery n(t.db().connection());
        n.prepare(QStringLiteral("insert into 信息发布表 (编号, 信息名称, 内容, 被发布人, 信息状态, 发布人, 登记日期)"
                                 " values (?, ?, '正文', ?, '发布', '用户0', ?)"));
        QSqlQuery r(t.db().connection());
        r.prepare(QStringLiteral("insert into 信息阅读表 (接收人, 信息编号, 阅读标志) values (?, ?, ?)"));
        const QDate first(2015, 1, 1);
        for (int i = 0; i < kNotices; ++i) {
            const QString no = QStringLiteral("NEWS%1").arg(i, 9, 10, QLatin1Char('0'));
            QString to;
            for (int k = 0; k < kReaders; ++k) {
                const int u = (i % 500 + k * 50) % 500;
                to += userName(u) + QLatin1Char(',');
                r.addBindValue(userName(u));
                r.addBindValue(no);
                r.addBindValue(u < 10 ? 1 : 0);
                r.exec();
            }
            n.addBindValue(no);
            n.addBindValue(QStringLiteral("通知%1").arg(i));
            n.addBindValue(to);
            n.addBindValue(first.addDays(i / 50).toString(QStringLiteral("yyyy-MM-dd")));
            n.exec();
        }
        tx.commit();
    }
    return t;
}

int fileKiB()
{
    const int kib = qEnvironmentVariableIntValue("YQ_BENCH_OFFICE_FILE_KIB");
    return kib > 0 ? kib : 8;
}

// Row i of either table lies at site i % 50 + 1; attachments take the ten
// prefixes in turn, library files 20 folder pairs.
test::TestDb& fileDb()
{
    static test::TestDb t;
    static bool filled = false;
    if (!filled) {
        filled = true;
        const QByteArray content(fileKiB() * 1024, 'f');
        Transaction tx(t.db());
        QSqlQuery a(t.db().connection());
        a.prepare(QStringLiteral("insert into 附件表 (ID, 文件名称, 文件扩展名, 内容, 上传日期, 上传人, 工地名称)"
                                 " values (?, ?, '.jpg', ?, '2023-01-05', '张三', ?)"));
        QSqlQuery l(t.db().connection());
        l.prepare(QStringLiteral("insert into 文件表 (ID, 一级目录, 二级目录, 文件名称, 文件扩展名, 内容, 上传日期, 上传人,"
                                 " 工地名称, 说明) values (?, ?, ?, ?, '.pdf', ?, '2023-01-05', '张三', ?, '')"));
        for (int i = 0; i < kFiles; ++i) {
            const QString site = bench::siteName(i % kSites + 1);
            a.addBindValue(kPrefixes[i % kPrefixes.size()] + QString::number(230000000 + i));
            a.addBindValue(QStringLiteral("扫描件%1").arg(i));
            a.addBindValue(content);
            a.addBindValue(site);
            a.exec();
            l.addBindValue(QStringLiteral("Wj%1").arg(i, 9, 10, QLatin1Char('0')));
            l.addBindValue(QStringLiteral("目录%1").arg(i / kSites % 4));
            l.addBindValue(QStringLiteral("子目录%1").arg(i / kSites % 20));
            l.addBindValue(QStringLiteral("图纸%1").arg(i));
            l.addBindValue(content);
            l.addBindValue(site);
            l.exec();
        }
        tx.commit();
    }
    return t;
}

void BM_UnreadCheck(benchmark::State& state)
{
    Db& db = noticeDb().db();
    bool unread = false;
    for (auto _ : state)
        unread = hasUnreadNotices(db, userName(123));
    state.counters["unread"] = unread;
}
BENCHMARK(BM_UnreadCheck)->Unit(benchmark::kMillisecond);

void BM_NoticeHistory(benchmark::State& state)
{
    Db& db = noticeDb().db();
    int rows = 0;
    for (auto _ : state)
        rows = int(office::listReceivedNotices(db, userName(123)).rows.size());
    state.counters["rows"] = rows;
}
BENCHMARK(BM_NoticeHistory)->Unit(benchmark::kMillisecond);

// A function node with the user's 50 sites: 10^4 rows.
void BM_CentreFunctionList(benchmark::State& state)
{
    Db& db = fileDb().db();
    const auto filter = office::centreNodeFilter(bench::sessionOverSites(kSites), QStringLiteral("材料入库管理"), {});
    int rows = 0;
    for (auto _ : state)
        rows = int(ListAttachmentsWhere(db, *filter).rows.size());
    state.counters["rows"] = rows;
}
BENCHMARK(BM_CentreFunctionList)->Unit(benchmark::kMillisecond);

void BM_CentreNameSearch(benchmark::State& state)
{
    Db& db = fileDb().db();
    const AttachmentFilter filter = office::centreNameFilter(bench::sessionOverSites(kSites), QStringLiteral("件99"));
    int rows = 0;
    for (auto _ : state)
        rows = int(ListAttachmentsWhere(db, filter).rows.size());
    state.counters["rows"] = rows;
}
BENCHMARK(BM_CentreNameSearch)->Unit(benchmark::kMillisecond);

void BM_LibraryFolderClick(benchmark::State& state)
{
    Db& db = fileDb().db();
    LibraryFilter filter;
    filter.sites = {bench::siteName(7)};
    filter.folder1 = QStringLiteral("目录1");
    int rows = 0;
    for (auto _ : state)
        rows = int(ListFiles(db, filter).rows.size());
    state.counters["rows"] = rows;
}
BENCHMARK(BM_LibraryFolderClick)->Unit(benchmark::kMillisecond);

void BM_LibraryNameSearch(benchmark::State& state)
{
    Db& db = fileDb().db();
    LibraryFilter filter;
    filter.sites = bench::sessionOverSites(kSites).sites.sites();
    filter.nameContains = QStringLiteral("纸99");
    int rows = 0;
    for (auto _ : state)
        rows = int(ListFiles(db, filter).rows.size());
    state.counters["rows"] = rows;
}
BENCHMARK(BM_LibraryNameSearch)->Unit(benchmark::kMillisecond);

} // namespace
