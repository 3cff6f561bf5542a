#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace yq {

class AppContext;
class ListGrid;
class WindowRegistry;

// "工地参数设置" (gdcs): the organisation tree of companies, projects and
// sites; the project tab and the site tab with the site's settings; the
// receiving units, pickers and progress stages of the site last chosen.
class SiteWindow : public QDialog {
    Q_OBJECT
public:
    explicit SiteWindow(AppContext& ctx, QWidget* parent = nullptr);

    int editState() const { return m_editState; }

    // The tree's node click (the tree emits it; tests call it with a node).
    void loadNode(QTreeWidgetItem* node);

private:
    void buildLayout();
    QWidget* buildProjectTab();
    QWidget* buildSiteTab();
    QWidget* buildListsPanel();
    void numbersOnly(QLineEdit* box, const QString& message);

    QString text1(int i) const;
    void setText1(int i, const QString& text);
    void clearText1(std::initializer_list<int> indices);
    void clearTxtxm(int from, int to);
    void blankDates();

    void reloadTree();
    void loadSiteList();
    void resetSiteList();
    void receiptFlowClicked();

    // Sites (new, save, refresh, project choice, audit settings).
    void newSite();
    void saveSite();
    void refreshSite();
    void chooseProject();
    void auditSettings();
    void clearAfterSiteSave();
    // Projects.
    void newProject();
    void saveProject();
    void refreshProject();
    // Deleting.
    void deleteSite();
    void deleteProject();
    // Receiving units, pickers, stages.
    void loadUnitsAndStages();
    void loadUnitPickers();
    void showPickerRow();
    void showStageRow();
    void listClicked(int list);
    struct SitePanel;
    static const SitePanel& unitsPanel();
    static const SitePanel& stagesPanel();
    void newEntry(const SitePanel& panel);
    void saveEntryOf(const SitePanel& panel);
    void deleteUnit();
    void newPicker();
    void savePicker();
    void deletePicker();
    void deleteStage();
    bool siteShown();

    AppContext& m_ctx;
    int m_editState = 0;
    int m_gdBh = 0;              // site of the three lists
    int m_cbsBh = 0;             // receiving unit whose pickers are listed
    QString m_loadedProject;     // number of the project the project tab shows

    QTabWidget* m_tab = nullptr;
    QTreeWidget* m_tree = nullptr;
    std::array<ListGrid*, 4> m_grids{};
    std::array<QLineEdit*, 13> m_text1{};
    QPlainTextEdit* m_structure = nullptr;  // Text1(7)
    QPlainTextEdit* m_address = nullptr;    // Text1(9)
    std::array<QLineEdit*, 17> m_txtxm{};
    std::array<QLineEdit*, 4> m_ratio{};
    std::array<QCheckBox*, 4> m_warn{};
    std::array<QRadioButton*, 5> m_opt{};
    std::array<QLineEdit*, 2> m_date{};
    std::array<QDateEdit*, 2> m_datePicker{};
    std::array<QComboBox*, 3> m_region{};
    QComboBox* m_company = nullptr;      // CmbGs
    QComboBox* m_projectCombo = nullptr; // CmbSsXm
    QLineEdit* m_projectName = nullptr;  // TxtssXM
    QComboBox* m_unit = nullptr;         // Cmbdw
    QComboBox* m_flow = nullptr;         // CmbRkLc
    QComboBox* m_planAudit = nullptr;    // CmbShLc
    std::array<QPushButton*, 17> m_cmd{};
};

// Registers "gdcs".
void registerSiteWindows(WindowRegistry& registry);

} // namespace yq
