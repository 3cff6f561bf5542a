#pragma once

// Stand-ins for the main windows' tests: a sound player that records, and
// business windows registered as empty dialogs that keep what they were given.
#include "app/main_windows/main_services.h"
#include "db/db.h"
#include "security/password_hash.h"
#include "seams/file_chooser.h"
#include "seams/sound_player.h"
#include "support/app_fixture.h"
#include "ui/window_registry.h"

#include <QDialog>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

namespace yq::test {

class FakeSound : public SoundPlayer {
public:
    bool play(const QString& file) override
    {
        if (playing)
            return false;
        plays << file;
        return true;
    }
    bool isPlaying() const override { return playing; }
    QStringList plays;
    bool playing = false;
};

// Answers the save dialog with a fixed path (empty: cancelled).
class FixedSaveChooser : public FileChooser {
public:
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(QWidget*, const QString& caption, const QString&, const QString&) override
    {
        captions << caption;
        return path;
    }
    QString folder(QWidget*, const QString&, const QString&) override { return {}; }
    QString path;
    QStringList captions;
};

// Windows made through the registry: their names and arguments, in order.
struct MadeWindows {
    QStringList names;
    QList<WindowArgs> args;

    // Registers a plain dialog under the name; `build` adds its controls.
    void add(WindowRegistry& registry, const QString& name, std::function<void(QDialog&)> build = {})
    {
        registry.add(name, [this, name, build](AppContext&, const WindowArgs& a, QWidget* parent) -> QDialog* {
            auto* d = new QDialog(parent);
            d->setObjectName(name);
            if (build)
                build(*d);
            names << name;
            args << a;
            return d;
        });
    }
};

// A dialog with a tab strip of n tabs under the given name.
inline std::function<void(QDialog&)> withTabs(const QString& control, int n)
{
    return [control, n](QDialog& d) {
        auto* tabs = new QTabWidget(&d);
        tabs->setObjectName(control);
        for (int i = 0; i < n; ++i)
            tabs->addTab(new QWidget(tabs), QString::number(i));
        (new QVBoxLayout(&d))->addWidget(tabs);
    };
}

inline QList<bool> visibleTabs(QDialog& d, const QString& control)
{
    QList<bool> out;
    if (auto* tabs = d.findChild<QTabWidget*>(control))
        for (int i = 0; i < tabs->count(); ++i)
            out << tabs->isTabVisible(i);
    return out;
}

// A user of group 01 with a password and rights rows (category, function).
inline void addUser(Db& db, const QString& id, const QString& name, const QString& password,
                    const QList<std::pair<int, QString>>& rights)
{
    QCOMPARE(db.exec("insert into 用户表 (PersonID, PersonName, PersonPassword, GroupID) values (?, ?, ?, '01')",
                     {id, name, hashPassword(password)}),
             1);
    for (const auto& [category, function] : rights)
        QCOMPARE(db.exec("insert into 用户权限明细表 (用户编号, 用户名, 功能类别, 功能名称) values (?, ?, ?, ?)",
                         {id, name, category, function}),
                 1);
}

// Services that reach nothing outside: no directory, no waiting, the end of
// the program recorded.
struct TestServices {
    FakeSound sound;
    MainWindowServices services;
    int ended = 0;

    TestServices()
    {
        services.sound = &sound;
        services.wait = [](int) {};
        services.endProgram = [this] { ++ended; };
    }
};

} // namespace yq::test
