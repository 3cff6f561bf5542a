#include "admin/directory/mobile_accounts.h"

#include "db/db.h"
#include "settings/conn_settings.h"

#include <QSqlQuery>

namespace yq {

namespace {

// The database server listens here unless the server line names a port.
const QString kDefaultServerPort = QStringLiteral("5432");

} // namespace

OwnDatabase ownDatabaseFor(const ConnSettings& db)
{
    OwnDatabase own;
    const int comma = db.server.indexOf(QLatin1Char(','));
    own.serverHost = comma < 0 ? db.server : db.server.left(comma);
    own.port = comma < 0 ? QString() : db.server.mid(comma + 1);
    if (own.port.isEmpty())
        own.port = kDefaultServerPort;
    own.catalog = db.catalog;
    own.user = db.user;
    own.password = db.password;
    return own;
}

MobileDirectory::MobileDirectory(std::unique_ptr<Db> directory, OwnDatabase own)
    : m_dir(std::move(directory)), m_own(std::move(own))
{
}

MobileDirectory::~MobileDirectory() = default;

void MobileDirectory::readCompany()
{
    if (!m_dir)
        return;
    m_dir->forEach(QStringLiteral("select company from qv_key where fwqdz = ? and fwqname = ? "
                                  "and company in (select 公司名称 from 客户表)"),
                   {m_own.serverHost, m_own.catalog}, [&](const QSqlQuery& q) {
                       if (!q.value(0).isNull())
                           m_company = q.value(0).toString().trimmed();
                   });
}

std::optional<MobileAccount> MobileDirectory::find(const QString& userName)
{
    if (!m_dir)
        return std::nullopt;
    std::optional<MobileAccount> found;
    const bool ok = m_dir->forEach(QStringLiteral("select id, qxbz from qv_usertable where company = ? and userid = ? "
                                                  "and db_ip = ? and db_name = ?"),
                                   {m_company, userName.trimmed(), m_own.serverHost, m_own.catalog},
                                   [&](const QSqlQuery& q) {
                                       found = MobileAccount{q.value(0).toString(), q.value(1).toInt()};
                                   });
    return ok ? found : std::nullopt;
}

QString MobileDirectory::newId(const QDate& today)
{
    if (!m_dir)
        return {};
    const QString day = today.toString(QStringLiteral("yyyyMMdd"));
    const Rows r = m_dir->rows(QStringLiteral("select max(id) from qv_usertable where id like ?"),
                               {day + QLatin1Char('%')});
    if (!r.ok)
        return {};
    const QString last = r.empty() ? QString() : r[0].value(0).toString();
    if (last.isEmpty())
        return day + QStringLiteral("001");
    bool ok = false;
    const int seq = last.mid(8, 3).toInt(&ok);
    if (!ok || seq >= 999)
        return {};
    return day + QStringLiteral("%1").arg(seq + 1, 3, 10, QLatin1Char('0'));
}

bool MobileDirectory::insertAccount(const QString& id, const QString& userName, const QString& password, int qxbz,
                                    const QString& registrar, const QDate& today)
{
    if (!m_dir || id.isEmpty())
        return false;
    return m_dir->exec(QStringLiteral("insert into qv_usertable(id,company,userid,user_key,pssword,db_ip,db_name,db_user,"
                                      "db_password,db_port,jbr,bz,zcrq,phone,qxbz) "
                                      "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                       {id, m_company, userName.trimmed(), QString(), password, m_own.serverHost, m_own.catalog,
                        m_own.user, m_own.password, m_own.port, registrar, QStringLiteral("--"),
                        today.toString(QStringLiteral("yyyy-MM-dd")), QStringLiteral("--"), qxbz})
        > 0;
}

bool MobileDirectory::updateAccount(const QString& id, const QString& userName, int qxbz,
                                    const std::optional<QString>& password)
{
    if (!m_dir)
        return false;
    if (password)
        return m_dir->exec(QStringLiteral("update qv_usertable set userid = ?, qxbz = ?, pssword = ? where id = ?"),
                           {userName.trimmed(), qxbz, *password, id})
            >= 0;
    return m_dir->exec(QStringLiteral("update qv_usertable set userid = ?, qxbz = ? where id = ?"),
                       {userName.trimmed(), qxbz, id})
        >= 0;
}

bool MobileDirectory::deleteAccount(const QString& id)
{
    return m_dir && m_dir->exec(QStringLiteral("delete from qv_usertable where id = ?"), {id}) >= 0;
}

} // namespace yq
