#pragma once

#include <QProcess>
#include <QString>

namespace yq::test {

// The PDF's text as pdftotext reads it. Qt maps a CJK glyph that a Kangxi
// radical shares with an ideograph back to the radical (入 reads as ⼊);
// those are turned back into the ideographs.
inline QString pdfText(const QString& path)
{
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    p.waitForFinished(60000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QString out;
    for (const QChar c : text)
        out += c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF ? QString(c).normalized(QString::NormalizationForm_KC)
                                                               : QString(c);
    return out;
}

} // namespace yq::test
