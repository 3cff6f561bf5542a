#pragma once

#include "site/logs/site_logs.h"

#include <QDialog>

class QAction;
class QComboBox;
class QDateEdit;
class QLineEdit;

namespace yq {
class AppContext;
class AttachmentPanel;
class ListGrid;
struct WindowArgs;
}

namespace yq::site {

class LogSheetPanel;

// 施工日志管理: the logs of a site listed by site or by a date range, one
// log shown in the sheet, new logs started through 施工日志对话框, saved,
// exported into the Word template, deleted; files attached to each log.
class LogWindow : public QDialog {
    Q_OBJECT
public:
    explicit LogWindow(AppContext& ctx, QWidget* parent = nullptr);

    // Toolbar1: 1 添加, 2 保存, 3 预览, 4 空日志, 5 删除, 6 模板修复, 7 退出.
    void toolbarClick(int index);
    // Lists the logs of the site in the site list box (ListSiteLogs).
    void listSiteLogs();
    // `Cmdfind` "查询".
    void queryLogs();
    // Shows the log of a list row.
    void showRow(int row);

    // Closing asks first while a new log is unsaved.
    void reject() override;

    bool editMode() const { return m_editMode; }

private:
    enum class Mode { None, New, Shown };

    void buildLeft(QWidget* column);
    void addLog();
    void saveLog();
    void previewLog();
    void openBlank();
    void deleteLog();
    void repairTemplate();
    void fillList(const QString& site, const QList<LogListRow>& rows);
    void pickSite(int mode, QComboBox* target);
    void showLog(const LogKey& key);
    void setLocked(bool locked);
    void clearSheet();

    AppContext& m_ctx;
    LogSheetPanel* m_sheet = nullptr;
    AttachmentPanel* m_files = nullptr;
    ListGrid* m_list = nullptr;
    QComboBox* m_listSiteBox = nullptr; // CmbRz(0)
    QComboBox* m_querySite = nullptr;   // CmbGd
    QLineEdit* m_from = nullptr;
    QLineEdit* m_to = nullptr;
    QList<QAction*> m_keys;

    Mode m_mode = Mode::None;
    LogKey m_key;       // the log in the sheet
    QString m_listSite; // the site whose logs the list holds
    bool m_editMode = false;
};

} // namespace yq::site
