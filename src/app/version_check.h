#pragma once

#include <QString>

#include <functional>

namespace yq {

class AppContext;
class HttpGet;
struct HostedConfig;

// What the version check keeps for the run: the published build and the
// notice, kept from the last fetch that answered.
struct VersionState {
    int publishedBuild = 0;
    int databaseBuild = 0;
    QString notice;
};

// Compares the database's build with the program's and looks for a newer
// release of the hosted service. A database of another build ends the run
// (through endProgram) after the messages; a newer release only offers its
// download. The service's files are fetched only when its host is configured.
void CheckDbVersion(AppContext& ctx, HttpGet& http, const HostedConfig& hosted, VersionState& state,
                    const std::function<void()>& endProgram);

// True when one of the configured probe pages answers with some content.
bool InternetOk(HttpGet& http, const HostedConfig& hosted);

} // namespace yq
