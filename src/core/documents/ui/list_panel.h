#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;
class QLabel;
class QPushButton;
class QToolBar;

namespace yq {

class ListGrid;
class Prompt;

// The list of found documents: the panel Picture2 with the grid MSF. It
// also makes, for the window to place, the toolbar Toolbar2 ("查询结果"
// brings the list back) and the stepping buttons Command2(1) "上一条" and
// Command2(2) "下一条".
//
// A double-click on a data row, or a step, emits rowChosen(row); the window
// loads that document and, when the load succeeded, calls acceptChosen(row).
class ListPanel : public QWidget {
    Q_OBJECT
public:
    explicit ListPanel(Prompt& prompt, QWidget* parent = nullptr);

    // Grid layout: header format string and column widths in twips.
    void setHeader(const QString& format, const QList<int>& widthsTwips);
    // The note under the title ("注意：用鼠标双击想要查看的…").
    void setHint(const QString& hint);
    // A new list replaces the old one; the stepping buttons hide until a
    // document of it is shown.
    void setRows(const QList<QStringList>& rows);
    void clearRows();
    // Shows the list and Toolbar2 (after a query filled it).
    void showList();
    // Hides the list, Toolbar2 and the stepping buttons (new document, reset).
    void hideAll();

    // The document of list row `row` is shown: remembers the position, hides
    // the list and shows the stepping buttons when it holds two or more rows.
    void acceptChosen(int row);
    int curRow() const { return m_curRow; }
    int rowCount() const { return m_rowCount; } // header row included, as when accepted

    void stepPrevious(); // Command2(1)
    void stepNext();     // Command2(2)

    ListGrid* grid() const { return m_grid; }
    QToolBar* toolbar() const { return m_toolbar; }
    QPushButton* previousButton() const { return m_previous; }
    QPushButton* nextButton() const { return m_next; }

signals:
    void rowChosen(int row);

private:
    void choose(int row);
    void forgetPosition();

    Prompt& m_prompt;
    ListGrid* m_grid;
    QLabel* m_hint;
    QToolBar* m_toolbar;
    QPushButton* m_previous;
    QPushButton* m_next;
    int m_curRow = 0;
    int m_rowCount = 0;
};

} // namespace yq
