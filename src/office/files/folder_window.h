#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace yq {
class AppContext;
class ListGrid;
}

namespace yq::office {

// "文件目录设置" (FrmFileSz): the folder pairs of the user's sites.
class FolderWindow : public QDialog {
    Q_OBJECT
public:
    explicit FolderWindow(AppContext& ctx, QWidget* parent = nullptr);

    int saveMode() const { return m_saveMode; }
    void refresh();
    void add();         // "添加"
    void removePair();  // "删除"
    void save();        // "保存"
    void selectRow(int row);
    void fillFirstLevel();
    void fillSecondLevel();
    void pickSite();

private:
    AppContext& m_ctx;
    int m_saveMode = 0;
    QComboBox* m_site = nullptr;
    QComboBox* m_folder1 = nullptr;
    QComboBox* m_folder2 = nullptr;
    QLineEdit* m_id = nullptr;
    ListGrid* m_grid = nullptr;
    QPushButton* m_buttons[4] = {};
};

} // namespace yq::office
