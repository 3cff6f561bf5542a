#pragma once

#include "db/connection.h"
#include "settings/conn_settings.h"

#include <QString>

namespace yq {

// Settings of the installation, in yanqiao.ini beside the program.
struct InstallSettings {
    // 1 single-user (embedded database file), 2 network (database server).
    int editionMode = 2;
    // 0 the company's own server, 1 the hosted service.
    int cloudMode = 0;
    // The program the entry windows' calculator key starts (Calculator=);
    // empty: the key is hidden.
    QString calculator;
    // The project-scheduling program the progress plan window starts: the
    // name of an executable in the program folder; empty when none is installed.
    QString schedulerProgram;

    static InstallSettings read(const QString& programDir);
    bool write(const QString& programDir) const;
};

// Where the run's database is, from the settings file's values: the embedded
// file "<catalog>.db" in the program folder for the single-user edition, the
// server database otherwise. Nullopt when the catalog is no usable file name.
std::optional<ConnSpec> connSpecFor(const ConnSettings& settings, int editionMode, const QString& programDir);

} // namespace yq
