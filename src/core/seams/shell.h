#pragma once

#include <QString>
#include <QStringList>

namespace yq {

// Hands files and addresses to the desktop and starts other programs.
class Shell {
public:
    virtual ~Shell() = default;
    // Opens a file or an address with its associated program; true when handed over.
    virtual bool open(const QString& pathOrUrl) = 0;
    // Starts a program without waiting for it.
    virtual bool start(const QString& program, const QStringList& arguments = {}) = 0;
};

} // namespace yq
