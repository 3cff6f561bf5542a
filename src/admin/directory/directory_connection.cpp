#include "admin/directory/directory_connection.h"

#include "db/connection.h"
#include "db/db.h"
#include "session/app_context.h"
#include "settings/install_settings.h"

#include <QFileInfo>

namespace yq {

std::unique_ptr<Db> openDirectoryDb(const AppContext& ctx)
{
    const ConnSettings& settings = ctx.connConfig.mainDb;
    if (!settings.complete())
        return nullptr;
    const auto spec = connSpecFor(settings, ctx.install.editionMode, ctx.paths().programDir());
    if (!spec)
        return nullptr;
    // The embedded edition must not create an empty directory file by opening it.
    if (spec->backend == Backend::Sqlite && !QFileInfo::exists(spec->path))
        return nullptr;
    return openDb(*spec);
}

} // namespace yq
