#pragma once

#include <QDialog>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace yq {
class AppContext;
class ListGrid;
struct LibraryFileList;
}

namespace yq::office {

// "文件管理" (FrmFileGl): adds files to the per-site library, lists them
// through the search dialog, opens and deletes them. The opener shows
// either "导入" (Cmd(1)) or "删除" (Cmd(3)).
class LibraryWindow : public QDialog {
    Q_OBJECT
public:
    explicit LibraryWindow(AppContext& ctx, QWidget* parent = nullptr);

    ListGrid* grid() const { return m_grid; }
    void find();   // "查找": the search dialog
    void reset();  // "重置"
    void pickSite();
    void fillFirstLevel();
    void fillSecondLevel();
    void addFile();    // "导入"
    void openFile();   // "查看"
    void deleteFile(); // "删除"
    // Replaces the list with a search's rows (the search dialog calls it).
    void showFound(const LibraryFileList& found);

private:
    int chosenRow() const;
    void renumber();

    AppContext& m_ctx;
    QComboBox* m_boxes[3] = {};
    QPlainTextEdit* m_note = nullptr;
    ListGrid* m_grid = nullptr;
};

} // namespace yq::office
