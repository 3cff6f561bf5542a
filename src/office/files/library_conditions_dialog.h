#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;

namespace yq {
class AppContext;
struct LibraryFileList;
}

namespace yq::office {

// "文件查询" (FrmfilefindCondition): the file library's search by site,
// folders, uploader and upload dates. Each "确定" hands the files found to
// the library window; the dialog stays open until "退出".
class LibraryConditionsDialog : public QDialog {
    Q_OBJECT
public:
    using Found = std::function<void(const LibraryFileList&)>;
    LibraryConditionsDialog(AppContext& ctx, Found found, QWidget* parent = nullptr);

    void search(); // "确定"
    void pickSite();
    void fillList(int box);

private:
    AppContext& m_ctx;
    Found m_found;
    QComboBox* m_boxes[4] = {};
    QLineEdit* m_dates[2] = {};
};

} // namespace yq::office
