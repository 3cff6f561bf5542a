#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace yq {
class AppContext;
class ListGrid;
struct LibraryFilter;
struct SqlClause;
struct WindowArgs;
}

namespace yq::office {

// FrmFilefind: with BatchMode 1 the file search over the library ("文件管理"),
// with 2 the staff directory ("我的通讯录"); the opener picks the mode and
// shows the button of its mode.
class FileFindWindow : public QDialog {
    Q_OBJECT
public:
    FileFindWindow(AppContext& ctx, const WindowArgs& args, QWidget* parent = nullptr);

    int batchMode() const { return m_batchMode; }
    QTreeWidget* tree() const { return m_tree; }
    ListGrid* grid() const { return m_grid; }
    void pickSite();
    void setSite(const QString& site); // what the picker hands back
    void clickNode(QTreeWidgetItem* node);
    void searchChanged(const QString& text);
    void viewFile();
    void printStaff();

private:
    bool fileMode() const { return m_batchMode == 1; }
    void resetList();
    void fillFolderTree();
    void fillStaffTree();
    void listStaffWhere(const SqlClause& where);
    void showFiles(const LibraryFilter& filter);

    AppContext& m_ctx;
    int m_batchMode = 0;
    QTreeWidget* m_tree = nullptr;
    ListGrid* m_grid = nullptr;
    QComboBox* m_site = nullptr;
    QLineEdit* m_search = nullptr;
};

} // namespace yq::office
