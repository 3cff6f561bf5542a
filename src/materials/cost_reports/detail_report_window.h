#pragma once

#include "materials/cost_reports/detail_report.h"
#include "ui/window_registry.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace yq {
class AppContext;
}

namespace yq::costreports {

// How one detail report window differs: its names, its source and pickers.
struct DetailReportSpec {
    QString name;            // objectName, registry name and caption
    QString template_;       // "zlsbmx.rpt"
    DetailSource source;
    QString siteBox, siteButton, partyBox, partyButton, handlerBox; // control names
    QString partyLabel;      // "租赁商", "运输商"
    int partyPickMode = 13;
    int siteBatchMode = 109;
    QStringList options;     // Opt(0) … Opt(2) captions
    QList<DetailFilter::Paid> optionPaid; // what each option filters
    bool startToday = false; // the start box holds today's date at opening
};

// A cost detail report: project, site, lessor or carrier, handler, payment
// state and dates; "确定" copies the matching rows into the user's work table
// and shows the report with Tjrq and CreatePerson.
class DetailReportWindow : public QDialog {
    Q_OBJECT
public:
    DetailReportWindow(AppContext& ctx, DetailReportSpec spec, QWidget* parent = nullptr);

    DetailFilter filter() const;
    // "确定": false when nothing was shown (the user was told why).
    bool run();

private:
    AppContext& m_ctx;
    DetailReportSpec m_spec;
    QLineEdit* m_start = nullptr;
    QLineEdit* m_end = nullptr;
    QComboBox* m_project = nullptr;
    QComboBox* m_site = nullptr;
    QComboBox* m_party = nullptr;
    QComboBox* m_handler = nullptr;
    QList<QRadioButton*> m_options;
};

void registerDetailReportWindows(WindowRegistry& registry);

} // namespace yq::costreports
