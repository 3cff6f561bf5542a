#pragma once

#include <QDialog>
#include <QList>

class QComboBox;
class QLineEdit;

namespace yq {
class AppContext;
class BlankDateEdit;
class ListGrid;
}

namespace yq::lending {

// 借用查询 ("借(领)用查询"): the lending lines matching the filters.
class LendQueryWindow : public QDialog {
    Q_OBJECT
public:
    explicit LendQueryWindow(AppContext& ctx, QWidget* parent = nullptr);

    void pressKey(int index);
    ListGrid* grid() const { return m_grid; }

private:
    void clearConditions();
    void resetList();
    bool runQuery();
    void exportList();
    void fillOnFocus(int index);

    AppContext& m_ctx;
    QList<QComboBox*> m_boxes;
    BlankDateEdit* m_dtp[2];
    QLineEdit* m_dates[2];
    ListGrid* m_grid;
};

} // namespace yq::lending
