#pragma once

#include "app/launcher/launcher_rights.h"
#include "app/main_windows/notices.h"
#include "app/main_windows/main_window_base.h"

#include <QDateTime>
#include <QHash>
#include <QMainWindow>
#include <QTimer>

#include <memory>

class QAbstractButton;
class QGridLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace yq {

class AlertController;
class AppContext;
class Db;
class ListGrid;
struct MainWindowServices;

// FrmMain, the launcher: the default main window after sign-in. A work desk
// with the clock line, to-do badges and notices; a top bar of links and
// picture buttons; a bar of categories, each showing a panel of buttons that
// carry the user's functions and open their windows.
class LauncherWindow : public MainWindowBase {
    Q_OBJECT
public:
    LauncherWindow(AppContext& ctx, MainWindowServices& services, int displayDp);
    ~LauncherWindow() override;

    // The sign-in's part: the user's rights on the panels and entries, his
    // name, the company caption and the dashboard entries.
    void applySignIn(int displayDp);
    // Counts the to-do badges (and, after a re-login, runs the checks first).
    void getNoticeCount();
    // "切换项目": sign in again, typically with other sites.
    void reLogin();

    // The handlers, by the names of their controls.
    void clickCategory(const QString& label);  // "Labcs" … "Labkb"
    void clickPanelButton(int panel, int button);
    void clickPicture(int index);              // PicD(index)
    void clickLink(int index);                 // LabDCd(index)
    void closePanel(int panel);                // ButExit(panel)
    void openMyMessages();                     // double click on the notice grid
    void showAuditPage(int page);              // Command2(page)

    const LauncherPlan& plan() const { return m_plan; }
    int visiblePanel() const { return m_panel; }
    bool panelButtonShown(int panel, int button) const;
    Db* directory() const { return m_directory.get(); }
    const QVector<NoticeRow>& notices() const { return m_notices; }

    // "今天是：" with the date, the time and the weekday.
    static QString clockLine(const QDateTime& now);

protected:
    void writeClock() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the window.
    void buildWindow();
    QWidget* buildTopBar();
    QWidget* buildCategoryBar();
    QWidget* buildDesk();
    void buildPanels();
    QWidget* buildPanel(int index);
    QToolButton* pictureButton(int index);
    QToolButton* deskIcon(int index, const QString& caption, int captionLabel);
    void relayoutPanel(int index);
    void relayoutDesk();
    void loadSetUp();
    void loadNoticeList();
    void showNotices(const QVector<NoticeRow>& rows);

    // Doing.
    void openDirectory();
    void markCategory(const QString& label);
    void showPanel(int index);
    void hideAllPanels();
    void applyPlan();
    void setPictureEnabled(int index, bool on);
    void showWorkCount(int count);
    void openQueryCentre();
    void openDataCentre();
    void openWebLink(bool dashboard);
    WindowOpener::Result run(const OpenSpec& spec, bool modeless = false);
    OpenSpec pictureAction(int index) const;

    std::unique_ptr<Db> m_directory;
    LauncherPlan m_plan;
    int m_displayDp = 0;
    bool m_reLogin = false;
    int m_panel = -1;
    QString m_markedCategory;

    QWidget* m_topBar = nullptr;
    QLabel* m_clock = nullptr;
    QLabel* m_company = nullptr;
    QLabel* m_userName = nullptr;
    QStackedWidget* m_work = nullptr;
    QWidget* m_desk = nullptr;
    QHash<QString, QPushButton*> m_categories;
    QHash<int, QToolButton*> m_pictures;
    QHash<int, QWidget*> m_deskItems;
    QHash<int, QAbstractButton*> m_links;
    QHash<int, QLabel*> m_badges;
    QHash<int, QWidget*> m_markers;
    QVector<QWidget*> m_panels;
    QVector<QVector<QToolButton*>> m_panelButtons;
    QVector<QGridLayout*> m_panelGrids;
    QStackedWidget* m_auditPages = nullptr;
    QHash<int, QGridLayout*> m_deskGroups;
    QHash<int, QList<QWidget*>> m_deskGroupIcons;
    QWidget* m_noticeBox = nullptr;
    ListGrid* m_noticeGrid = nullptr;
    QVector<NoticeRow> m_notices;
};

} // namespace yq
