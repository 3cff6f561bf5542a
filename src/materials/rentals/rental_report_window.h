#pragma once

#include "materials/rentals/rent.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace yq {
class AppContext;
class WindowRegistry;
}

namespace yq::rentals {

// The three rental reports share one window: site, project and lessor, the
// dates each needs, "确定" and "退出".
//  Detail (租赁材料明细报表): settlement start and end, discount period → zlclmx.
//  Statistics (租赁材料统计报表): settlement date, discount period → zlcltj.
//  Balance (租赁材料结余清单报表): first and last day → zljyqd.
class RentalReportWindow : public QDialog {
    Q_OBJECT
public:
    enum class Report { Detail, Statistics, Balance };

    RentalReportWindow(AppContext& ctx, Report report, QWidget* parent = nullptr);

    // "确定": checks the dates, computes and prints. False when nothing was
    // printed (a message told why, or the computation failed).
    bool run();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* dateBox(int i, const QString& caption);
    void pick(int mode, const QString& caption, QComboBox* box);
    // The date of Txt(i): nullopt with a message when the text is no date;
    // an invalid QDate for an empty box.
    std::optional<QDate> dateOf(int i);
    // Both discount dates or neither; false after the message.
    bool discountPaired();
    // The discount window to the settlement end; nullopt after a message.
    std::optional<std::optional<DiscountWindow>> discount(const QDate& end);
    RentSelection selection() const;
    bool runDetail();
    bool runStatistics();
    bool runBalance();

    AppContext& m_ctx;
    Report m_report;
    QComboBox* m_site = nullptr;
    QComboBox* m_project = nullptr;
    QComboBox* m_lessor = nullptr;
    QLineEdit* m_txt[4] = {};
    QDateEdit* m_dtp[4] = {};
    QLineEdit* m_days = nullptr;
};

void registerRentalReportWindows(WindowRegistry& registry);

} // namespace yq::rentals
