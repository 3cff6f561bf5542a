#pragma once

#include "app/main_windows/open_setup.h"

#include <QVector>

namespace yq {

// The classic window's menu bar, toolbar and drop-downs as data: what each
// entry is called, which function's window it opens and how. One handler
// carries them all out.

// A top-level business menu of the bar.
struct ClassicMenu {
    QString name;     // "file", "yugong" …
    QString caption;  // "参数设置" …
};
const QVector<ClassicMenu>& classicMenus();

// What an entry does besides opening its window.
enum EntryFlag {
    NoFlag = 0,
    KeepsIdle = 1,       // the idle count is left as it was
    ResetsQueryPanel = 2 // the query panel is emptied first
};

// A command item of a menu (sub-menu items name their sub-menu).
struct ClassicItem {
    QString menu;     // the top-level menu it belongs to
    QString submenu;  // "借(领)用管理" …, empty for a direct item
    QString name;     // "mnu_xmkt" …
    QString caption;
    OpenSpec action;
    int flags = NoFlag;
};
const QVector<ClassicItem>& classicItems();
const ClassicItem* classicItem(const QString& name);

// A key of the toolbar Toolbar1 (1 to 20).
struct ClassicKey {
    int index;
    QString caption;
    QString tooltip;
    bool dropDown = false;
    OpenSpec action;   // Kind::Nothing for the keys handled by the window itself
    int flags = NoFlag;
};
const QVector<ClassicKey>& classicKeys();
const ClassicKey* classicKey(int index);

// An entry of a drop-down key (15 files, 18 site records, 19 audits, 20
// management queries), found by its key.
struct ClassicEntry {
    int toolKey;       // 15, 18, 19 or 20
    QString key;       // "fileSz", "rk1" …
    QString text;
    QString group;     // audit entries: the document type's sub-menu
    OpenSpec action;
    int flags = NoFlag;
};
const QVector<ClassicEntry>& classicEntries();
const ClassicEntry* classicEntry(const QString& key);

} // namespace yq
