#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace yq {
class Db;
struct Session;
}

namespace yq::saving {

// One employee's share of a site's saving (节材设置表).
struct SettingRow {
    QString dept;       // 部门: the employee's trade when added
    QString employeeNo; // 员工编号
    QString name;       // 姓名
    double ratio = 0;   // 奖惩比例, per cent
};

enum class SettingsMode { None, Add, Edit };

// The stored rows of a site in the order stored, with their handler.
struct SiteSettings {
    QList<SettingRow> rows;
    QString handler;
    QByteArray fingerprint; // of the stored rows, checked again by an edit save
};
bool LoadSettings(Db& db, const QString& site, SiteSettings& out);

inline const QString kSettingExists = QStringLiteral("该员工该工地节材设置已经存在，请核实！");

struct SettingsSave {
    SettingsMode mode = SettingsMode::None; // None saves as Add
    QString site;
    QString handler;
    QList<SettingRow> rows;
    QByteArray openedFingerprint; // Edit: the site's rows as opened
};
// One transaction. Add: refused (kSettingExists) when a name is stored for
// the site already or repeated in the grid. Edit: refused (the kit's
// "changed" text) when the site's rows changed since opened or belong to
// another handler (kolva excepted), else the site's rows are replaced.
// Returns the message of a refusal; empty when saved; `saved` tells a
// failure without a message apart.
QString SaveSettings(Db& db, const Session& session, const SettingsSave& save, bool& saved);

bool DeleteSettings(Db& db, const QString& site);

// The list of the query panel: 工地名称, 部门, 员工编号, 姓名, 奖惩比例, 经办人
// of the user's sites, narrowed to a site and a name when given.
QList<QStringList> SettingsListRows(Db& db, const Session& session, const QString& site, const QString& name);

} // namespace yq::saving
