#pragma once

#include "transfer/ftp_settings.h"

#include <QString>

namespace yq {
class Db;
class SecretBox;
}

namespace yq::office {

// What the FTP settings window typed, untrimmed.
struct FtpEntry {
    QString host;
    QString name;
    QString password;
    QString port;
};

struct FtpSave {
    enum class Field { None, Host, Name, Password, Port };
    bool ok = false;
    QString message;          // a refusal for the user ("" after a silent failure)
    Field focus = Field::None; // the field a refusal points at
    FtpSettings settings;     // what the run uses from now on (when ok)
};

// Checks the fields in order, then replaces the one row of Ftp (delete and
// insert together), the password sealed with the installation's key.
FtpSave saveFtpSettings(Db& db, SecretBox& installationKey, const FtpEntry& entry);

} // namespace yq::office
