#pragma once

#include <memory>

namespace yq {

class AppContext;
class Db;

// A connection of its own to the hosted directory database (mobile accounts,
// customers), opened from the directory-server settings on the backend of the
// run's edition. Nullptr when those settings are absent or it does not open:
// the directory functions are then off.
std::unique_ptr<Db> openDirectoryDb(const AppContext& ctx);

} // namespace yq
