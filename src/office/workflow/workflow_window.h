#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace yq {
class AppContext;
class ListGrid;
}

namespace yq::office {

// "办公业务删除操作" (FrmOA): kolva lists the mobile application's workflow
// items of a site and deletes them.
class WorkflowWindow : public QDialog {
    Q_OBJECT
public:
    explicit WorkflowWindow(AppContext& ctx, QWidget* parent = nullptr);

    ListGrid* grid() const { return m_grid; }
    void query();         // "查询"
    void clearAll();      // "刷新"
    void showRow(int row);
    void deleteCurrent(); // "删除当前"
    void deleteListed();  // "全部删除"
    void pickSite();

private:
    void blankDetails();

    AppContext& m_ctx;
    QComboBox* m_site = nullptr;
    QComboBox* m_process = nullptr;
    QLineEdit* m_find[4] = {}; // Txtfind(1) from, (2) to, (3) initiator
    QLineEdit* m_details[8] = {};
    QPlainTextEdit* m_reason = nullptr; // Txt(3)
    ListGrid* m_grid = nullptr;
};

} // namespace yq::office
