#include "app/startup.h"

#include "db/connection.h"
#include "db/db.h"
#include "seams/app_paths.h"
#include "seams/prompt.h"

#include <QDir>
#include <QFileInfo>

namespace yq {

Startup::Startup(Env env) : m_env(std::move(env)) {}

Startup::~Startup() = default;

void Startup::makeFolders()
{
    const QDir program(m_env.paths->programDir());
    for (const QString& name : kFolders) {
        // Only the last level is made; a file of that name is left alone.
        if (!QFileInfo::exists(program.filePath(name)))
            program.mkdir(name);
    }
    m_env.paths->tempDir();
}

SettingsEnv Startup::settingsEnv()
{
    SettingsEnv e;
    e.programDir = m_env.paths->programDir();
    e.cloudMode = m_install.cloudMode;
    e.box = m_env.box;
    e.prompt = m_env.prompt;
    e.appTitle = m_env.appTitle;
    e.showModeDialog = [this](ConnConfig& c) {
        if (m_env.showModeDialog)
            m_env.showModeDialog(c, m_install);
    };
    return e;
}

QSqlDatabase Startup::connectFromSettings(const ConnConfig& config, const InstallSettings& install,
                                          const QString& programDir, QString* error)
{
    const auto spec = connSpecFor(config.db, install.editionMode, programDir);
    if (!spec) {
        if (error)
            *error = QStringLiteral("数据库名称不能用作文件名");
        return QSqlDatabase();
    }
    return openConnection(*spec, error);
}

std::unique_ptr<Db> Startup::run()
{
    m_config = ConnConfig();
    m_install = InstallSettings::read(m_env.paths->programDir());
    m_trace << QStringLiteral("folders");
    makeFolders();

    m_trace << QStringLiteral("directory settings");
    readMainServer(settingsEnv(), m_config);
    m_trace << QStringLiteral("connection settings");
    readDbConfig(settingsEnv(), m_config);
    if (!m_config.db.complete()) {
        m_trace << QStringLiteral("empty settings");
        m_env.prompt->message(QStringLiteral("服务器地址不能为空！请检查！！"), QStringLiteral("提示"),
                              Prompt::Icon::Information);
        if (m_env.showOwnServerDialog)
            m_env.showOwnServerDialog(m_config, m_install);
        readDbConfig(settingsEnv(), m_config);
    }

    m_trace << QStringLiteral("connect");
    m_opener = std::make_unique<ConnectionOpener>(ConnectionOpener::Hooks{[this](QString* error) {
                                 return m_env.connect ? m_env.connect(m_config, m_install, error) : QSqlDatabase();
                             },
                             [this] {
                                 m_trace << QStringLiteral("settings dialog");
                                 if (m_env.showModeDialog)
                                     m_env.showModeDialog(m_config, m_install);
                             },
                             [this](const QString& message) {
                                 m_ended = true;
                                 m_env.prompt->message(message);
                                 if (m_env.endProgram)
                                     m_env.endProgram();
                             }});
    QSqlDatabase c = m_opener->open();
    if (m_ended || !c.isValid())
        return nullptr;
    return std::make_unique<Db>(std::exchange(c, QSqlDatabase()));
}

} // namespace yq
