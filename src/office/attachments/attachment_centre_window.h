#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace yq {
class AppContext;
class ListGrid;
struct AttachmentList;
}

namespace yq::office {

// "附件中心" (FrmFjZx): the attachments of every kind of document, found
// from a tree of business functions or by file name, and opened.
class AttachmentCentreWindow : public QDialog {
    Q_OBJECT
public:
    explicit AttachmentCentreWindow(AppContext& ctx, QWidget* parent = nullptr);

    QTreeWidget* tree() const { return m_tree; }
    ListGrid* grid() const { return m_grid; }
    void clickNode(QTreeWidgetItem* node);
    void search(const QString& text);
    void openChosen();
    void pickSite();

private:
    void show(const AttachmentList& list);

    AppContext& m_ctx;
    QTreeWidget* m_tree = nullptr;
    ListGrid* m_grid = nullptr;
    QComboBox* m_site = nullptr;
    QLineEdit* m_name = nullptr;
};

} // namespace yq::office
