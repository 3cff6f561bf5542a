#pragma once

#include <QList>
#include <QString>

namespace yq {

// One bookmark of a Word template and the text it receives.
struct DocxBookmark {
    QString name;
    QString text;
};

struct DocxFillResult {
    bool ok = false;
    QString error; // what went wrong, naming the file or the bookmark
};

// Fills a .docx template by its bookmarks (in the document, its headers and
// footers) and writes the result to outPath, replaced whole or not at all;
// the template itself is only read. Each bookmark's content becomes one run
// holding the text: the run keeps the properties of the content's first run
// (of the run before it when the bookmark was empty), line breaks become
// <w:br/>. A bookmark missing from the template refuses the fill, naming it.
DocxFillResult fillDocxBookmarks(const QString& templatePath, const QList<DocxBookmark>& values,
                                 const QString& outPath);

} // namespace yq
