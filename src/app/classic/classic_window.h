#pragma once

#include "app/classic/classic_rights.h"
#include "app/main_windows/main_window_base.h"

#include <QHash>
#include <QMainWindow>
#include <QTimer>

#include <functional>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace yq {

class AlertController;
class AppContext;
class ListGrid;
struct MainWindowServices;

// vevivuru, the classic main window ("老版"): menus, a toolbar with the
// audit-centre drop-down, the query tree with its panel and the price
// lookup, alerts, lock and unlock.
class ClassicWindow : public MainWindowBase {
    Q_OBJECT
public:
    ClassicWindow(AppContext& ctx, MainWindowServices& services, int displayDp);
    ~ClassicWindow() override;

    // The sign-in's part: rights on menus, toolbar and tree, status bar, caption.
    void applySignIn(int displayDp);

    // The one handler of the menu items, toolbar keys and drop-down entries.
    void runItem(const QString& name);
    void clickKey(int index);
    void chooseEntry(const QString& key);
    void lock();
    void unlock();
    bool isLocked() const { return m_locked; }

    void clickSound();   // PicSound
    void clickMyNews();  // PicMynews
    void openWorkList(); // the menu "我的代办"
    void runHelp(const QString& name);

    // Start page.
    void clickStartButton(int index); // Pc(index)
    void clickStartLink(int index);   // Lab(index)
    int markedStartButton() const { return m_startMarked; }

    // Query panel: tree nodes, the conditions that fill on focus, the price lookup.
    void clickQueryNode(const QString& text);
    void focusCondition(const QString& combo);
    void focusPriceBox(int index);
    void pickSupplier();
    void runPriceLookup();
    void resetQueryPanel();
    void hideQueryPanel(); // VsNetBut1
    void exportGrid();     // Command4: the grid into a workbook
    void highlightRow(int row);
    QString queryType() const { return m_queryType; }
    // Whether the query panel answers a tree node (the combined queries plug in here).
    std::function<bool(const QString& node)> queryNodeHandled;

    const ClassicPlan& plan() const { return m_plan; }
    QVector<QStringList> priceRows() const { return m_priceRows; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void writeClock() override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    QWidget* buildWorkArea();
    QWidget* buildStartPage();
    QWidget* buildQueryFrame();
    void applyPlan();
    void fillTree();
    void setBusinessEnabled(bool on);
    void showGrid(const QString& header, const QVector<QStringList>& rows);
    void run(const OpenSpec& spec, int flags);
    void openWebLink(bool dashboard);

    ClassicPlan m_plan;
    int m_displayDp = 0;
    bool m_locked = false;
    int m_startMarked = -1;
    QString m_queryType;
    QVector<QStringList> m_priceRows;

    QHash<QString, QMenu*> m_menus;
    QHash<QString, QAction*> m_menuActions;
    QHash<QString, QAction*> m_items;
    QHash<int, QAction*> m_keys;
    QHash<QString, QAction*> m_entries;
    QHash<QString, QMenu*> m_auditGroups;
    QAction* m_myWork = nullptr;
    QToolButton* m_sound = nullptr;
    QLabel* m_statusUser = nullptr;
    QLabel* m_statusDate = nullptr;
    QLabel* m_statusTime = nullptr;
    QFrame* m_frame1 = nullptr;
    QTreeWidget* m_tree = nullptr;
    QStackedWidget* m_pages = nullptr;
    QWidget* m_queryFrame = nullptr;
    QWidget* m_conditions = nullptr;
    QWidget* m_priceFrame = nullptr;
    QLabel* m_picture = nullptr;
    QVector<QPushButton*> m_startButtons;
    QHash<QString, QComboBox*> m_combos;
    QList<QLineEdit*> m_priceTexts;
    ListGrid* m_grid = nullptr;
    QPushButton* m_busy = nullptr;
    int m_highlighted = 0;
};

} // namespace yq
