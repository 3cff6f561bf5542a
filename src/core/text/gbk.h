#pragma once

#include <QByteArray>
#include <QString>

namespace yq {

// The Chinese 8-bit code page (CP936/GBK) that the settings files, the web
// token and the message gateway speak. A character the code page lacks
// becomes "?".
QByteArray toGbk(const QString& text);
QString fromGbk(const QByteArray& bytes);

} // namespace yq
