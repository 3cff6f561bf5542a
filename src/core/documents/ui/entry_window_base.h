#pragma once

#include "documents/audit_engine.h"
#include "documents/document_store.h"
#include "documents/ui/attachment_panel.h"
#include "ui/window_registry.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class QAction;
class QPushButton;
class QTabWidget;
class QToolBar;

namespace yq {

class AppContext;
class AuditTrailPanel;
class ListPanel;

// The roles of an entry window's toolbar keys; each kind lists its keys in
// its own order with its own captions.
enum class EntryKey { Query, New, Delete, Save, Print, Reset, Calculator, Exit, Audit, Withdraw, Custom };

struct ToolbarKey {
    EntryKey role;
    QString caption;
    bool hidden = false;
    int customId = 0; // EntryKey::Custom: what customKey() receives
};

// What an entry window of a kind looks like and how its document lives.
struct EntryWindowSpec {
    QString name;    // objectName, the registry's name ("材料预算管理")
    QString caption; // window title
    DocumentKind kind;
    QList<ToolbarKey> keys;
    // The list panel's grid.
    QString listFormat;
    QList<int> listWidths;
    QString listHint;
    // Attachments: none, or the rules of the kind. Upload and delete are
    // open while the shown document may be changed.
    bool attachments = true;
    AttachmentRules attachmentRules;
    // Whether adding and deleting attachments follow the edit lock (the
    // rule of most kinds) or stay open to every user whatever the lock.
    bool attachmentsFollowLock = true;
    // The print key asks for the paper first (plain A4 or continuous).
    bool paperChoice = false;
    QString deleteQuestion = QStringLiteral("您确认要删除该条记录吗！");
    QString deleteCaption = QStringLiteral("砚桥云提示");
    QString closeQuestion = QStringLiteral("您添加或修改的数据未保存，确认放弃保存吗?");
    // A new document keeps the number shown, which the user may change
    // (DocumentSave::keepShownKey); a typed number already stored is refused
    // with takenMessage.
    bool keepShownKey = false;
    QString takenMessage;
    // The audit-history key with nothing shown.
    QString noHistoryMessage = QStringLiteral("请在数据列表里选择要查看的单据！");
};

// The entry window every document kind shares: the toolbar with its
// button-state table, the list panel with stepping, the document panel the
// kind fills, the audit-trail and attachment tabs, the edit lock, the save
// and delete contract, the close question and Enter navigation. A kind
// supplies its fields, lines, checks, rows and prints by overriding the
// hooks below; its constructor builds its fields into documentPanel() and
// then calls finishSetup().
class EntryWindowBase : public QDialog {
    Q_OBJECT
public:
    EntryWindowBase(AppContext& ctx, const WindowArgs& args, EntryWindowSpec spec, QWidget* parent = nullptr);

    // Public for the dialogs that drive the window and for tests.
    void pressKey(EntryKey role);
    bool editMode() const { return m_editMode; }
    bool isNewDocument() const { return m_isNew; }
    QString loadedKey() const { return m_loadedKey; }
    // Loads the document of a list row (the list's double-click).
    bool loadListRow(int row);
    // Opened with "reopenKey" and the document could not be read: the
    // opener drops the window unshown (the property "reopenFailed" says so).
    bool reopenFailed() const { return property("reopenFailed").toBool(); }

protected:
    // --- what a kind supplies ---
    // Empties the kind's fields and lines.
    virtual void clearDocument() = 0;
    // A new document: number shown (not reserved), today's date, maker.
    virtual void prepareNew(const QString& shownNumber) = 0;
    // The checks before a save, each refusal shown with its focus.
    virtual bool checkInput() = 0;
    // Questions before a save (the site budget warning …); false cancels.
    virtual bool beforeSave() { return true; }
    // Writes the document's rows under the final key (insertDocumentRows).
    virtual bool writeRows(Db& db, const QString& key, const AuditStart& audit) = 0;
    // Inside the delete transaction, before anything is removed: false
    // refuses the delete (say why with refuseInTransaction).
    virtual bool mayDelete(Db& db, const DocRef& ref)
    {
        Q_UNUSED(db);
        Q_UNUSED(ref);
        return true;
    }
    // The kind's own refusal when writeRows failed; empty: a failure.
    virtual QString writeRefusal() const { return {}; }
    // Postings every save makes (stock) and their removal, from stored rows.
    virtual bool postAtSave(Db& db, const DocRef& ref);
    virtual bool unpostAtSave(Db& db, const DocRef& ref);
    // After a committed save: print questions and messages.
    virtual void afterSave(const DocumentOutcome& outcome);
    // Runs the save (saveDocument with the hooks above by default); a kind
    // whose save keeps more state around the transaction (postings to tell
    // the user about after it, its own refusals) runs its own and answers
    // with the outcome whose message the window shows.
    virtual DocumentOutcome runSave(AuditEngine& engine, const DocumentSave& save);
    // After a committed delete, once the window was cleared and its keys set
    // (notices, the print key).
    virtual void afterDelete() {}
    // Runs the delete of a stored document in one transaction
    // (deleteDocument by default); a kind whose document spans tables
    // deletes them all here.
    virtual DocumentOutcome runDelete(AuditEngine& engine, const QString& key, const QByteArray& fingerprint);
    // A save or delete that was refused or rolled back: tells the user why
    // (the outcome's message unless the kind knows better).
    virtual void reportRefusal(const DocumentOutcome& outcome);
    // Reads the stored document (header and lines) into the fields; false
    // when it is gone or could not be read.
    virtual bool loadDocument(const QString& key) = 0;
    // After a load: the print rows and the kind's own state.
    virtual void afterLoad() {}
    // The lock of a loaded document beyond the toolbar and attachment keys.
    virtual void setLocked(bool locked) { Q_UNUSED(locked); }
    virtual void print() {}
    // The query key: the document query dialog fills the list panel.
    virtual void runQuery() {}
    // The list rows of one document, for reopening it from the work centre.
    virtual QList<QStringList> listRowsFor(const QString& key)
    {
        Q_UNUSED(key);
        return {};
    }
    // The same for kinds keyed by contract and entry number (machineNo set)
    // and for kinds that can tell a failed read (nothing) from no document.
    virtual std::optional<QList<QStringList>> reopenRows(const QString& key, std::optional<int> machineNo)
    {
        Q_UNUSED(machineNo);
        return listRowsFor(key);
    }
    // The key of a list row (its column 1 by default).
    virtual QString listKey(int row) const;
    virtual void customKey(int id) { Q_UNUSED(id); }

    // The shown document.
    virtual QString documentKey() const = 0;
    virtual void setDocumentKey(const QString& key) = 0;
    virtual QString documentSite() const = 0;
    virtual std::optional<int> documentSubKey() const { return std::nullopt; }
    virtual QString attachmentKey(const QString& key) const { return key; }

    // --- for the kind ---
    void finishSetup();
    // A check inside the save or delete transaction (writeRows, mayDelete)
    // refuses with its own message, shown after the rollback in place of
    // the database message.
    void refuseInTransaction(const QString& message) { m_refusal = message; }
    QWidget* documentPanel() const { return m_docHost; }
    AppContext& ctx() const { return m_ctx; }
    const EntryWindowSpec& spec() const { return m_spec; }
    const WindowArgs& args() const { return m_args; }
    AuditEngine engine() const;
    ListPanel* listPanel() const { return m_list; }
    AuditTrailPanel* trailPanel() const { return m_trail; }
    AttachmentPanel* attachmentPanel() const { return m_attach; }
    QTabWidget* tabs() const { return m_tabs; }
    QAction* keyAction(EntryKey role) const;
    void setKeyEnabled(EntryKey role, bool on);
    // Whether the audit frame shows (budgets print another template then).
    bool trailShown() const;
    // The stored audit of the loaded document (depth 0 without one).
    const AuditTrailView& loadedTrail() const { return m_trailView; }
    bool loadedLocked() const { return m_locked; }
    // The fingerprint of the loaded document, for a kind's own delete.
    const QByteArray& loadedFingerprint() const { return m_fingerprint; }
    void showHistory();
    // The template to print with: with a paper choice the user picks the
    // paper first ("rkdBig.rpt" or its continuous-paper variant).
    QString printTemplate(const QString& plainTemplate);

    void closeEvent(QCloseEvent* event) override;
    // Document windows open large (bounded by the screen when shown).
    QSize sizeHint() const override { return QDialog::sizeHint().expandedTo(QSize(1200, 800)); }
    void reject() override;

private:
    void buildFrame();
    void keyPressed(const ToolbarKey& key);
    void doQuery();
    void doNew();
    void doDelete();
    void doSave();
    void doReset();
    void clearAll();
    void reopenFromArgs();
    bool mayClose();

    AppContext& m_ctx;
    WindowArgs m_args;
    EntryWindowSpec m_spec;
    QToolBar* m_toolbar = nullptr;
    QList<QPair<ToolbarKey, QAction*>> m_keys;
    QWidget* m_docPanel = nullptr; // Picture1(0)
    QWidget* m_docHost = nullptr;  // the kind's part of it
    QTabWidget* m_tabs = nullptr;  // SSTab1
    AuditTrailPanel* m_trail = nullptr;
    AttachmentPanel* m_attach = nullptr;
    QPushButton* m_history = nullptr;
    ListPanel* m_list = nullptr;

    bool m_editMode = false;
    bool m_isNew = false;
    bool m_locked = false;
    bool m_closing = false;
    QString m_loadedKey;
    QString m_drawnKey; // the number shown at "new"
    QByteArray m_fingerprint;
    AuditTrailView m_trailView;
    QString m_refusal;
};

} // namespace yq
