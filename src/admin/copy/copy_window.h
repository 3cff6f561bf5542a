#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QStackedWidget;

namespace yq {

class AppContext;
struct CopyResult;

// 复制: five copy tools on five panels, of which the opener shows one (window
// argument "panel", 0 as designed): 0 warehouse items, 1 clearing a
// warehouse, 2 user rights, 3 moving a user to another group, 4 audit depths
// between sites.
class CopyWindow : public QDialog {
    Q_OBJECT
public:
    CopyWindow(AppContext& ctx, int panel, QWidget* parent = nullptr);

    enum Panel { WarehouseCopy, WarehouseClear, RightsCopy, GroupMove, DepthCopy };

private:
    QWidget* makePanel(int index, const QList<QPair<QString, QWidget*>>& fields, const QString& okName,
                       const QString& quitName, void (CopyWindow::*ok)());
    QComboBox* combo(int index, bool editable);
    void report(const CopyResult& result);
    void pickSite(QComboBox* box);

    void copyWarehouse();
    void clearWarehouse();
    void copyRights();
    void fillGroupUsers();
    void moveUser();
    void copyDepths();

    AppContext& m_ctx;
    QStackedWidget* m_panels = nullptr;
    QComboBox* m_cmb[10] = {};
    QLineEdit* m_password = nullptr;
};

} // namespace yq
