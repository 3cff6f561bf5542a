#pragma once

#include <QMetaType>
#include <QString>

namespace yq {

// The price flags of the source document whose lines were listed last.
// A plan hands over its price lock (JgXgbz) and hidden prices (JgYcbz); a
// supply contract its price lock (HtJgXgbz) and whether materials beyond
// its lines may be taken (HtCcbz). While a lock is set the document keeps
// its unit-price column closed.
struct PriceFlags {
    enum class Source { Plan, Contract };
    Source source = Source::Plan;
    bool priceLocked = false;
    bool pricesHidden = false;  // plans only
    int overBuy = 0;            // contracts only
};

// What a document window offers to the dialogs that hand it lines (the line
// import dialog, the pickers), so that they never reach into the window by
// control names. Rows and columns are those of the window's line grid: data
// rows 1 … lineRowCount(), column 0 the row number where the grid has one.
// A window implements what it takes: a line document its grid (and, when it
// records where its lines came from, the source number and the price
// flags); a window that only picks whole documents the document number.
class LineSink {
public:
    virtual ~LineSink() = default;

    virtual int lineRowCount() const { return 0; }
    virtual QString lineCell(int row, int col) const
    {
        Q_UNUSED(row);
        Q_UNUSED(col);
        return {};
    }
    virtual void setLineCell(int row, int col, const QString& text)
    {
        Q_UNUSED(row);
        Q_UNUSED(col);
        Q_UNUSED(text);
    }
    // Appends an empty row at the end of the grid and returns its row.
    virtual int appendLineRow() { return 0; }

    // The number of the plan, budget or contract the copied lines come
    // from, for the window's header field (saved with its lines).
    virtual void setSourceNumber(const QString& number) { Q_UNUSED(number); }
    virtual void setPriceFlags(const PriceFlags& flags) { Q_UNUSED(flags); }

    // A whole document picked: the invoice windows take it as the related
    // document's number, the plan merge and plan report add it to their
    // list of plans. The receiver binds it as a value, never as SQL text.
    virtual void addDocumentNumber(const QString& number) { Q_UNUSED(number); }
};

} // namespace yq

// Carried to the dialogs in WindowArgs::values.
Q_DECLARE_METATYPE(yq::LineSink*)
