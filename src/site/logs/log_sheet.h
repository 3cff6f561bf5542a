#pragma once

#include "site/logs/site_logs.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace yq {
class Db;
}

namespace yq::site {

// The paper-like log sheet (`Picture1(1)`): `TxtSh(0/1)` archive state and
// archiver, `TxtRz(0–10)` site, date parts, weekday, remarks, the three
// records and the readers, `CmbRz(1–10)` weather, wind, temperatures, the
// project leader and the recorder, and the tab panel `SSTab1` whose first
// tab the window fills with its attachment panel.
class LogSheetPanel : public QWidget {
    Q_OBJECT
public:
    LogSheetPanel(Db& db, QWidget* parent = nullptr);

    LogSheet sheet() const;
    // Fills the boxes; the readers and archive boxes are set apart.
    void setSheet(const LogSheet& sheet);
    void setArchive(const QString& state, const QString& archiver);
    void setReaders(const QString& readers);
    void clear();

    // The first of the site, year, month, day and weekday boxes that is
    // empty (blanks count as filled), or nullptr.
    QWidget* firstEmptyHeadBox() const;
    bool headBoxesFilled(int count) const;

    QTabWidget* tabs() const { return m_tabs; }

private:
    QComboBox* combo(int index, const QStringList& items, int minWidth);
    QPlainTextEdit* note(int index);

    std::array<QLineEdit*, 5> m_head{};       // TxtRz(0–4)
    std::array<QPlainTextEdit*, 6> m_notes{}; // TxtRz(5–10)
    std::array<QComboBox*, 11> m_combos{};    // CmbRz(1–10); 0 is the window's site list
    QLineEdit* m_state = nullptr;
    QLineEdit* m_archiver = nullptr;
    QTabWidget* m_tabs = nullptr;
};

} // namespace yq::site
