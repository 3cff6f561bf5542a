#pragma once

#include "seams/clock.h"
#include "seams/file_chooser.h"
#include "seams/prompt.h"
#include "seams/shell.h"

#include <QList>
#include <QStringList>

namespace yq::test {

// Records every message and question; questions are answered from a script.
// A question without a scripted answer counts as unexpected (answered No).
class ScriptedPrompt : public Prompt {
public:
    struct Shown {
        QString text;
        QString caption;
        bool question = false;
    };

    void message(const QString& text, const QString& caption, Icon) override { shown.append({text, caption, false}); }
    bool ask(const QString& text, const QString& caption) override
    {
        shown.append({text, caption, true});
        if (answers.isEmpty()) {
            ++unexpected;
            return false;
        }
        return answers.takeFirst();
    }

    QStringList texts() const
    {
        QStringList out;
        for (const Shown& s : shown)
            out << s.text;
        return out;
    }

    QList<Shown> shown;
    QList<bool> answers;
    int unexpected = 0;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime t) : time(std::move(t)) {}
    QDateTime now() const override { return time; }
    QDateTime time;
};

class RecordingShell : public Shell {
public:
    bool open(const QString& pathOrUrl) override
    {
        opened << pathOrUrl;
        return true;
    }
    bool start(const QString& program, const QStringList& arguments) override
    {
        started << (program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '))).trimmed();
        return true;
    }
    QStringList opened;
    QStringList started;
};

// Answers the open dialog with the next scripted path (empty: cancelled).
class ScriptedOpenChooser : public FileChooser {
public:
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override
    {
        return paths.isEmpty() ? QString() : paths.takeFirst();
    }
    QString saveFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString folder(QWidget*, const QString&, const QString&) override { return {}; }
    QStringList paths;
};

} // namespace yq::test
