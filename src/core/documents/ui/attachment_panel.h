#pragma once

#include "files/stored_files.h"

#include <QString>
#include <QWidget>

class QPushButton;

namespace yq {

class AppContext;
class ListGrid;

// How a kind of document treats its attachments.
struct AttachmentRules {
    qint64 maxBytes = kAttachmentLimit;
    DeleteRule deleteRule = DeleteRule::AnyUser;
    // The open dialog's filter: pictures first, then every file.
    QString fileFilter = QStringLiteral("(*.jpg *.png *.jpeg *.bmp *.gif);;All files(*.*)");
    // The refusal of a file over the limit when the window words it other
    // than by the limit; empty: the limit's own message.
    QString tooLargeMessage;
};

// The attachments of one document: the grid MSFFj and the buttons Cmd(1)
// "导入", Cmd(2) "查看", Cmd(3) "删除" (a double-click on a row opens it too).
// The window names the document and decides who may add and delete; the
// panel stores, lists, opens and deletes through the attachment routines.
class AttachmentPanel : public QWidget {
    Q_OBJECT
public:
    explicit AttachmentPanel(AppContext& ctx, AttachmentRules rules = {}, QWidget* parent = nullptr);

    void setRules(const AttachmentRules& rules) { m_rules = rules; }
    // The attachment ID of the shown document (its key, or what the kind
    // composes from it) and the site that new rows carry.
    void setDocument(const QString& key, const QString& site);
    QString documentKey() const { return m_key; }
    // A new document not saved yet takes no attachment.
    void setUnsavedNew(bool unsaved) { m_unsavedNew = unsaved; }
    void setCanUpload(bool can); // enables Cmd(1)
    void setCanDelete(bool can); // enables Cmd(3)

    // Header only, then the document's attachments; false (after the
    // failure was shown) when they could not be read.
    bool reload();
    // Header only.
    void clear();

    void addFile();     // Cmd(1)
    void openCurrent(); // Cmd(2), double-click
    void deleteCurrent(); // Cmd(3)

    ListGrid* grid() const { return m_grid; }

private:
    // The current data row when it holds an attachment, else 0.
    int chosenRow() const;

    AppContext& m_ctx;
    AttachmentRules m_rules;
    QString m_key;
    QString m_site;
    bool m_unsavedNew = false;
    ListGrid* m_grid;
    QPushButton* m_add;
    QPushButton* m_open;
    QPushButton* m_delete;
};

} // namespace yq
