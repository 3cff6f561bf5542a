#pragma once

#include "documents/audit_engine.h"
#include "documents/ui/attachment_panel.h"
#include "ui/window_registry.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <array>
#include <optional>

class QAction;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolBar;

namespace yq {

class AppContext;
class ListGrid;

// What an audit window of a kind shows around the document.
struct AuditWindowSpec {
    QString name; // objectName, the registry's name ("材料预算审核管理")
    const AuditKind* kind = nullptr;
    QString listFormat = QStringLiteral("^序号|^编号|^工地名称");
    QList<int> listWidths = {600, 1400, 2000};
    // Attachments: none; view only; or added and deleted (by their
    // uploader) on a document of the pending list.
    enum class Attachments { None, View, OwnOnPending };
    Attachments attachments = Attachments::OwnOnPending;
    AttachmentRules attachmentRules = {kAttachmentLimit, DeleteRule::UploaderOnly, {}};
    QString noPrintMessage; // the print key with nothing in force shown
};

// The audit window every kind shares: opened at one level with its caption,
// the pending and decided lists with their search boxes, the decision panel,
// the keys 审核, 反审核, 打印, 重置, 退出 and their states, price hiding, the
// audit history and the attachments. The kind shows its document (header and
// lines, read-only) in documentPanel() and prints it; its constructor builds
// that panel and then calls finishSetup().
class AuditWindowBase : public QDialog {
    Q_OBJECT
public:
    AuditWindowBase(AppContext& ctx, const WindowArgs& args, AuditWindowSpec spec, QWidget* parent = nullptr);

    int level() const { return m_level; }
    // Public for tests and openers.
    void pressKey(int position); // 1 审核 … 5 退出
    void reloadLists();
    // Shows the document of list `list` (0 pending, 1 decided), row `row`.
    bool showListRow(int list, int row);
    bool hasDocument() const { return m_shown.has_value(); }

protected:
    // --- what a kind supplies ---
    // Reads the stored document into its read-only fields; false when gone.
    virtual bool showDocument(const AuditListRow& row) = 0;
    virtual void clearDocument() = 0;
    // Hides prices at the level that the site's switch names.
    virtual void hidePrices(bool hide) { Q_UNUSED(hide); }
    // Columns the auditor sets with the decision (payment mode …).
    virtual QList<QPair<QString, QVariant>> decisionFields() const { return {}; }
    // Questions before a decision besides the kind's AuditRules.
    virtual bool beforeDecision(const QString& decision)
    {
        Q_UNUSED(decision);
        return true;
    }
    // After a stored decision, before the window clears (a print offer …).
    virtual void afterDecision(const AuditResult& result, const QString& decision)
    {
        Q_UNUSED(result);
        Q_UNUSED(decision);
    }
    virtual void print() {}
    // The cells of a list row after its number (key and site by default).
    virtual QStringList listCells(const AuditListRow& row) const;
    // Before a list's cells are asked for: a kind that shows more than the
    // row holds reads it here for all rows at once.
    virtual void prepareListCells(int list, const QList<AuditListRow>& rows)
    {
        Q_UNUSED(list);
        Q_UNUSED(rows);
    }

    // --- for the kind ---
    void finishSetup();
    QWidget* documentPanel() const { return m_docHost; }
    AppContext& ctx() const { return m_ctx; }
    const AuditKind& kind() const { return *m_spec.kind; }
    const AuditWindowSpec& spec() const { return m_spec; }
    AuditEngine engine() const;
    const std::optional<AuditListRow>& shown() const { return m_shown; }
    // The list the shown document was picked from: 0 pending, 1 decided.
    int shownList() const { return m_shownList; }
    const AuditTrailView& shownTrail() const { return m_trail; }
    QAction* key(int position) const;

    void closeEvent(QCloseEvent* event) override;
    // Document windows open large (bounded by the screen when shown).
    QSize sizeHint() const override { return QDialog::sizeHint().expandedTo(QSize(1280, 800)); }

private:
    void buildFrame(const WindowArgs& args);
    QWidget* buildList(int index, const QString& note);
    void buildDecisionPanel(QWidget* parent);
    void fillList(int index);
    void clearShown();
    void decide();
    void withdraw();
    void resetWindow();
    void setDecisionPanel(const AuditLevelView& level);

    AppContext& m_ctx;
    AuditWindowSpec m_spec;
    int m_level = 1;
    QToolBar* m_toolbar = nullptr;
    QTabWidget* m_listTabs = nullptr; // SSTab
    std::array<QLineEdit*, 2> m_search{};
    std::array<ListGrid*, 2> m_grids{};
    std::array<QList<AuditListRow>, 2> m_rows;
    QWidget* m_docHost = nullptr;
    QFrame* m_panel = nullptr; // FrmSh
    QComboBox* m_state = nullptr;
    QLineEdit* m_auditor = nullptr;
    QLineEdit* m_date = nullptr;
    QDateEdit* m_picker = nullptr;
    QPlainTextEdit* m_opinion = nullptr;
    QPushButton* m_history = nullptr;
    AttachmentPanel* m_attach = nullptr;

    std::optional<AuditListRow> m_shown;
    int m_shownList = 0;
    AuditTrailView m_trail;
    QByteArray m_fingerprint;
};

} // namespace yq
