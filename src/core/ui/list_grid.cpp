#include "ui/list_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QWheelEvent>

namespace yq {

namespace {

constexpr int kWheelNotch = 120; // angle delta of one notch

int twipsToPixels(const QWidget* w, int twips)
{
    return qRound(twips * w->logicalDpiX() / 1440.0);
}

} // namespace

ListGrid::ListGrid(QWidget* parent) : QTableView(parent), m_model(new ListGridModel(this))
{
    setModel(m_model);
    m_model->setButtonFace(palette().color(QPalette::Button));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setSortingEnabled(false);
    verticalHeader()->hide();
    // Fixed row heights keep 10^5 rows cheap to lay out.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &ListGrid::sortColumn);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { emit currentRowChanged(current.isValid() ? current.row() + 1 : 0); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            emit rowDoubleClicked(i.row() + 1);
    });
}

ListGrid::ListGrid(const QString& name, const QString& format, QWidget* parent) : ListGrid(parent)
{
    setObjectName(name);
    setFormat(format);
}

void ListGrid::setFormat(const QString& format)
{
    m_model->setColumns(parseGridFormat(format));
    fitColumnsToTitles();
}

void ListGrid::fitColumnsToTitles()
{
    const QFontMetrics fm = horizontalHeader()->fontMetrics();
    const QStringList titles = m_model->titles();
    for (int c = 0; c < titles.size(); ++c)
        setColumnWidth(c, std::max(40, fm.horizontalAdvance(titles[c]) + 24));
}

void ListGrid::setColWidthsTwips(std::initializer_list<int> twips)
{
    int c = 0;
    for (int t : twips)
        setColWidthTwips(c++, t);
}

void ListGrid::setColWidthTwips(int col, int twips)
{
    if (col >= 0 && col < cols())
        setColumnWidth(col, twipsToPixels(this, twips));
}

void ListGrid::setFixedCols(int n)
{
    m_model->setFixedCols(n);
}

void ListGrid::setDataRows(int count)
{
    const int before = dataRows();
    m_model->resizeRows(count);
    numberRows(before);
}

void ListGrid::clearRows()
{
    m_model->clearRows();
}

void ListGrid::removeRow(int row)
{
    m_model->removeRowAt(row - 1);
}

void ListGrid::numberRows(int from)
{
    if (fixedCols() < 1)
        return;
    for (int r = from; r < dataRows(); ++r)
        m_model->setText(r, 0, QString::number(r + 1));
}

int ListGrid::appendRow(const QStringList& values)
{
    appendRows({values});
    return dataRows();
}

void ListGrid::appendRows(const QList<QStringList>& rows)
{
    if (fixedCols() < 1) {
        m_model->appendRows(rows);
        return;
    }
    QList<QStringList> numbered;
    numbered.reserve(rows.size());
    int n = dataRows();
    for (const QStringList& values : rows) {
        QStringList cells;
        cells.reserve(values.size() + 1);
        cells << QString::number(++n);
        cells << values;
        numbered << std::move(cells);
    }
    m_model->appendRows(std::move(numbered));
}

QString ListGrid::text(int row, int col) const
{
    if (row == 0)
        return m_model->titles().value(col);
    return m_model->text(row - 1, col);
}

void ListGrid::setText(int row, int col, const QString& text)
{
    if (row == 0) {
        QStringList titles = m_model->titles();
        if (col >= 0 && col < titles.size()) {
            titles[col] = text;
            m_model->setTitles(titles);
        }
        return;
    }
    m_model->setText(row - 1, col, text);
}

QStringList ListGrid::rowTexts(int row) const
{
    QStringList out;
    for (int c = 0; c < cols(); ++c)
        out << text(row, c);
    return out;
}

int ListGrid::currentRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

int ListGrid::currentCol() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : 0;
}

void ListGrid::setCurrentRow(int row)
{
    if (row < 1 || row > dataRows()) {
        setCurrentIndex({});
        return;
    }
    setCurrentIndex(m_model->index(row - 1, std::max(currentCol(), 0)));
}

QList<int> ListGrid::selectedRows() const
{
    QList<int> out;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        out << i.row() + 1;
    std::sort(out.begin(), out.end());
    return out;
}

void ListGrid::setMultiSelect(bool on)
{
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

int ListGrid::topRow() const
{
    return dataRows() == 0 ? 0 : verticalScrollBar()->value() + 1;
}

void ListGrid::setTopRow(int row)
{
    verticalScrollBar()->setValue(row - 1);
}

void ListGrid::stripe()
{
    m_model->setStripes(ListGridModel::Stripes::All);
}

void ListGrid::stripeEven()
{
    m_model->setStripes(ListGridModel::Stripes::EvenOnly);
}

void ListGrid::markRowRed(int row)
{
    setRowColor(row, QColor(255, 0, 0));
}

void ListGrid::setRowColor(int row, const QColor& color)
{
    m_model->setRowColor(row - 1, color);
}

void ListGrid::setCellColor(int row, int col, const QColor& color)
{
    m_model->setCellColor(row - 1, col, color);
}

QColor ListGrid::cellColor(int row, int col) const
{
    if (row < 1 || row > dataRows() || col < 0 || col >= cols())
        return {};
    return m_model->background(row - 1, col);
}

void ListGrid::sortColumn(int col)
{
    if (col < 0 || col >= cols())
        return;
    const SortStep step = nextSort(m_model->titles(), col);
    m_model->sortRows(col, step.order);
    m_model->setTitles(step.headers);
}

void ListGrid::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        QTableView::wheelEvent(event);
        return;
    }
    // Only the grid with the focus scrolls; over any other the turn goes to
    // the window beneath.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    event->accept();
    // A turn of a notch or more moves one row; finer wheels add up to one.
    m_wheelDelta = std::abs(delta) >= kWheelNotch ? delta : m_wheelDelta + delta;
    if (std::abs(m_wheelDelta) < kWheelNotch)
        return;
    QScrollBar* bar = verticalScrollBar();
    if (m_wheelDelta < 0)
        bar->setValue(bar->value() + 1);
    else if (bar->value() > 0)
        bar->setValue(bar->value() - 1);
    m_wheelDelta = 0;
}

void ListGrid::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        m_model->setButtonFace(palette().color(QPalette::Button));
    QTableView::changeEvent(event);
}

} // namespace yq
