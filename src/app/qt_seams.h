#pragma once

#include "seams/file_chooser.h"
#include "seams/prompt.h"
#include "seams/shell.h"

namespace yq {

// The real seams of the running program.
class QtPrompt : public Prompt {
public:
    void message(const QString& text, const QString& caption, Icon icon) override;
    bool ask(const QString& text, const QString& caption) override;
};

class QtShell : public Shell {
public:
    bool open(const QString& pathOrUrl) override;
    bool start(const QString& program, const QStringList& arguments) override;
};

class QtFileChooser : public FileChooser {
public:
    QString openFile(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) override;
    QString saveFile(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) override;
    QString folder(QWidget* parent, const QString& caption, const QString& dir) override;
};

} // namespace yq
