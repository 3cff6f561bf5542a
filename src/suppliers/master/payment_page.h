#pragma once

#include "suppliers/master/master_pickers.h"
#include "suppliers/master/old_payments.h"
#include "suppliers/master/tab_page.h"

namespace yq {
class BlankDateEdit;
} // namespace yq

namespace yq::suppliers {

// Tab 3: the old supplier payment tab. Its fields, list and the check, save
// and list routines are here; its toolbar TobarFK belongs to the supplier
// payments, which call CheckTabInput, SaveTab and LoadTabList.
class PaymentPage : public TabPage {
    Q_OBJECT
public:
    PaymentPage(AppContext& ctx, const SupplierPickers& pickers, QWidget* parent = nullptr);

    void reset() override;
    // What the settlement picker handed over for the settlement paid.
    void setSettlementPick(SettlementPick pick) { m_pick = pick; }
    // The payment date: a date shows it, an invalid one shows the blank
    // display that means "no date chosen".
    void setPaymentDate(const QDate& date);
    QDate paymentDate() const;
    // The tab's toolbar and edit state, for the payment routines that drive them.
    using TabPage::key;
    using TabPage::setEditState;

protected:
    CheckResult check() override;
    SaveResult write() override;
    void reload() override;

private:
    PaymentForm form() const;
    void clear(bool keepSupplierKind);

    OldSupplierPayments m_payments;
    SettlementPick m_pick;
    BlankDateEdit* m_date = nullptr;
    ListGrid* m_grid = nullptr;
};

} // namespace yq::suppliers
