#pragma once

#include "site/plans/progress_plans.h"

#include <QWidget>

#include <array>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace yq {
class ListGrid;
}

namespace yq::site {

// The plan sheet `Picture1(6)` "进度计划单": `TxtFK(0)` number, `CmbFK(1)`
// site with `cmdgd(0)`, `TxtFK(1)` date with `DTPFK(0)`, `TxtFK(2)` plan name,
// `TxtFK(3)` remarks, `TxtFK(4)` maker, `TxtSh(0/1)` archive state and
// archiver, and the file tab "进度计划附件" (`MSFFj`, `Cmd(1–4)`).
class PlanSheetPanel : public QWidget {
    Q_OBJECT
public:
    explicit PlanSheetPanel(QWidget* parent = nullptr);

    PlanFields fields() const;
    void setFields(const PlanFields& fields);
    void setArchive(const QString& state, const QString& archiver);
    QString archiveState() const;
    void setSite(const QString& site);
    void setNumber(const QString& number);
    void setDate(const QDate& date);
    // The date picker's day; the date box stays as it is.
    void setToday(const QDate& date);
    // Empties the boxes, the archive boxes and the site field.
    void clear();
    void focus(PlanCheck::Field field);

    // The file grid (InitPlanFiles empties it to its header).
    void initFiles();
    void showFiles(const QList<PlanFile>& files);
    // The files of a new plan waiting in the grid.
    QList<PlanFile> pendingFiles() const;
    void appendPending(const PlanFile& file);
    ListGrid* files() const { return m_files; }

    // `Cmd(1)` 导入, `Cmd(2)` 查看, `Cmd(3)` 删除, `Cmd(4)` 编制.
    QPushButton* fileButton(int index) const { return m_buttons[index - 1]; }
    QPushButton* siteButton() const { return m_siteButton; }

private:
    std::array<QLineEdit*, 5> m_boxes{}; // TxtFK(0–4)
    QComboBox* m_site = nullptr;
    QDateEdit* m_picker = nullptr;
    QLineEdit* m_state = nullptr;
    QLineEdit* m_archiver = nullptr;
    QPushButton* m_siteButton = nullptr;
    ListGrid* m_files = nullptr;
    std::array<QPushButton*, 4> m_buttons{};
};

} // namespace yq::site
