#pragma once

namespace yq {
class WindowRegistry;
}

namespace yq::office {

// Notices, the FTP settings, the file library, the attachment centre and the
// office-workflow window.
void registerOfficeWindows(WindowRegistry& registry);

struct PublicDataAccount;
// The public-data FTP client, with the installation's public-data account.
void registerPublicFtpWindow(WindowRegistry& registry, const PublicDataAccount& account);

} // namespace yq::office
