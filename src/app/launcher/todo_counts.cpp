#include "app/launcher/todo_counts.h"

#include "db/db.h"
#include "db/dialect.h"
#include "session/session.h"

namespace yq {

const QVector<TodoBadge>& todoBadges()
{
    static const QVector<TodoBadge> badges = {
        {"zl_num", 11, 6, "质量", 20, true},        {"aq_num", 10, 5, "安全", 19, true},
        {"rw_num", 13, 8, "任务", 22, true},        {"hy_num", 12, 7, "会议", 21, false},
        {"oa_dwsp", 6, 1, "待我审批", 15, true},    {"oa_ysp", 7, 2, "已审批", 16, true},
        {"oa_csgwd", 8, 3, "抄送给我", 17, true},   {"oa_wfqd", 9, 4, "我发起的", 18, true},
        {"kh_dwkh", 16, 10, "待我考核", 28, true},  {"kh_ykh", 17, 11, "已考核", 29, true},
        {"kh_dwpfqr", 18, 12, "待我评分确认", 30, true}, {"kh_wdpfqr", 19, 13, "我的评分确认", 31, true},
        {"kh_wdkh", 15, 9, "我的考核", 14, true},
    };
    return badges;
}

std::optional<QString> badgeText(const TodoBadge& badge, int count)
{
    if (count <= 0)
        return std::nullopt;
    return badge.showsNumber ? QString::number(count) : QString();
}

namespace {

struct CountQuery {
    QStringList tables;
    QString sql;      // "%1" stands for the site clause of the named column
    QString siteColumn;
    int userParams;   // how many times the user's name is bound before the sites
};

// The issue lists (quality, safety, tasks): open for the person in charge
// (flag 1) or back with the reporter (flag 2).
CountQuery issues(const char* table)
{
    const QString t = QString::fromLatin1(table);
    return {{t},
            QStringLiteral("select count(*) from %1 where ((flag = '1' and fzrname = ?) or (username = ? and flag = '2'))"
                           " and %2")
                .arg(t, QStringLiteral("%1")),
            QStringLiteral("xmname"), 2};
}

const QString kJoinKh = QStringLiteral("qv_examine_khdfpb a join qv_examine_khd b on a.khduuid = b.uuid");

QVector<CountQuery> queries()
{
    return {
        issues("qv_zl"),
        issues("qv_aq"),
        issues("qv_rw"),
        {{"qv_hy", "qv_joinHy"},
         QStringLiteral("select count(*) from qv_hy h where h.flag = '1' and substr(cast(h.jssj as text), 1, 16) > ?"
                        " and exists (select 1 from qv_joinHy j where j.joinId = h.joinId and j.username = ?) and %1"),
         QStringLiteral("h.xmname"), -1},
        {{"qv_oa_yw"}, QStringLiteral("select count(*) from qv_oa_yw where xjspr = ? and %1"), QStringLiteral("gdmc"), 1},
        {{"qv_oa_examine", "qv_oa_yw"},
         QStringLiteral("select count(distinct a.uuid) from qv_oa_examine a join qv_oa_yw b on a.uuid = b.uuid"
                        " where a.spr = ? and %1"),
         QStringLiteral("b.gdmc"), 1},
        {{"qv_oa_cs", "qv_oa_yw"},
         QStringLiteral("select count(*) from qv_oa_cs a join qv_oa_yw b on a.uuid = b.uuid where a.csr = ? and %1"),
         QStringLiteral("b.gdmc"), 1},
        {{"qv_oa_yw"}, QStringLiteral("select count(*) from qv_oa_yw where fqr = ? and %1"), QStringLiteral("gdmc"), 1},
        {{"qv_examine_khdfpb", "qv_examine_khd"},
         QStringLiteral("select count(*) from ") + kJoinKh
             + QStringLiteral(" where a.tjzt in ('0', '2') and a.zdr = ? and b.state = '1' and b.delstate = '1'"
                              " and b.sfgd = '0' and %1"),
         QStringLiteral("b.gdmc"), 1},
        {{"qv_examine_khdfpb", "qv_examine_khd"},
         QStringLiteral("select count(*) from ") + kJoinKh
             + QStringLiteral(" where a.tjzt in ('1', '3') and a.zdr = ? and b.state = '1' and b.delstate = '1' and %1"),
         QStringLiteral("b.gdmc"), 1},
        {{"qv_examine_khdfpb", "qv_examine_khd"},
         QStringLiteral("select count(*) from (select distinct a.khduuid, b.gdmc, a.sfqr, a.qrr from ") + kJoinKh
             + QStringLiteral(" where b.delstate = '1' and coalesce(b.sfgd, '') <> '1') t"
                              " where coalesce(t.sfqr, '') <> '1' and (t.qrr is null or t.qrr = '' or t.qrr = ?)"
                              " and %1"),
         QStringLiteral("t.gdmc"), 1},
        {{"qv_examine_khdfpb", "qv_examine_khd"},
         QStringLiteral("select count(*) from (select distinct a.khduuid, b.gdmc, a.qrr from ") + kJoinKh
             + QStringLiteral(" where b.delstate = '1' and a.khduuid not in"
                              " (select khduuid from qv_examine_khdfpb where sfqr = '0' and khduuid is not null)"
                              " and %1) t where t.qrr = ?"),
         QStringLiteral("b.gdmc"), 0},
        {{"qv_examine_khdfpb", "qv_examine_khd"},
         QStringLiteral("select count(distinct a.khduuid) from ") + kJoinKh
             + QStringLiteral(" where a.khdx = ? and b.delstate = '1' and %1"),
         QStringLiteral("b.gdmc"), 1},
    };
}

} // namespace

QVector<std::optional<int>> countTodos(Db& db, const Session& session, const QDateTime& serverNow)
{
    QVector<std::optional<int>> out;
    const QString user = session.curUserName;
    // A meeting counts until the minute of its end has come.
    const QString thisMinute = serverNow.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    for (const CountQuery& q : queries()) {
        bool present = true;
        for (const QString& t : q.tables)
            present = present && dialect::tableExists(db, t);
        if (!present) {
            out.append(std::nullopt);
            continue;
        }
        const SqlClause sites = session.sites.in(q.siteColumn);
        Args args;
        if (q.userParams == -1) {
            args << thisMinute << user;
        } else {
            for (int i = 0; i < q.userParams; ++i)
                args << user;
        }
        args += sites.args;
        if (q.userParams == 0)
            args << user;
        const Rows r = db.rows(q.sql.arg(sites.sql), args);
        if (!r.ok || r.empty())
            out.append(std::nullopt);
        else
            out.append(r[0].value(0).toInt());
    }
    return out;
}

} // namespace yq
