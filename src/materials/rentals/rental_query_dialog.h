#pragma once

#include "materials/rentals/lending_query.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace yq {
class AppContext;
class ListGrid;
class WindowRegistry;
}

namespace yq::rentals {

// 租赁材料查询 ("借用物资查询"): the condition dialog of the lending window
// (mode 8) and the return window (mode 9). Each "确定" lists the matching
// loans afresh; the dialog stays open until "退出". Every listing is handed
// to the opener as it happens (the `listed` callback) and the last one stays
// available as the result when the dialog has closed.
//
// An opener uses it through openRentalQuery():
//
//   const LendingListing found = rentals::openRentalQuery(ctx, LendingQueryMode::Lending, this,
//       [this](const LendingListing& l) { rentals::showLendings(*m_msh, l); m_rowQty = l.rowQty; });
//
// and reads the quantity row r had when it was listed as found.rowQty[r - 1].
class RentalQueryDialog : public QDialog {
    Q_OBJECT
public:
    using Listed = std::function<void(const LendingListing&)>;

    RentalQueryDialog(AppContext& ctx, LendingQueryMode mode, QWidget* parent = nullptr);

    void onListed(Listed listed) { m_listed = std::move(listed); }
    // The last listing (status NotRun when "确定" was never pressed).
    const LendingListing& result() const { return m_result; }
    LendingQueryMode mode() const { return m_mode; }

    // "确定": builds the conditions from the fields and lists.
    void query();
    // "重置": empties the fields; the lists already filled stay.
    void reset();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillList(QComboBox* box);
    QString text(int i) const;

    AppContext& m_ctx;
    LendingQueryMode m_mode;
    LendingListing m_result;
    Listed m_listed;
    QLineEdit* m_txt[3] = {};
    QDateEdit* m_dtp[3] = {};
    QComboBox* m_cmb[4] = {};
    int m_siteNo = 0;       // 工地编号 resolved when the department list was filled
    int m_contractorNo = 0; // 承包商编号 resolved when the person list was filled
};

// Shows the dialog modally for the opener, calling `listed` after every
// listing, and returns the last listing (NotRun when nothing was listed or
// the dialog is not registered).
LendingListing openRentalQuery(AppContext& ctx, LendingQueryMode mode, QWidget* opener,
                               RentalQueryDialog::Listed listed = {});

// Puts a listing into the opener's grid: cut back to the header, then one
// row per record numbered from 1 in column 0. A failed query leaves only the
// header too; a listing that was not run changes nothing.
void showLendings(ListGrid& grid, const LendingListing& listing);

// Registers 租赁材料查询; the mode comes as the window argument "QueryMode".
void registerRentalQueryWindow(WindowRegistry& registry);

} // namespace yq::rentals
