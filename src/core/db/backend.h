#pragma once

namespace yq {

// The two database engines the program runs on: the embedded file of the
// single-user edition and the shared server of the network edition.
enum class Backend { Sqlite, Postgres };

} // namespace yq
