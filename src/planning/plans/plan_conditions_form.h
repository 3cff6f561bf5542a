#pragma once

#include "documents/line_sink.h"
#include "planning/plans/plan_queries.h"

#include <QWidget>

class QComboBox;
class QGridLayout;
class QPlainTextEdit;

namespace yq {
class AppContext;
}

namespace yq::plans {

// The conditions the plan merge and the plan report share: the site (typed,
// listed or picked), the material category and the plan numbers, which the
// plan picker appends (each quoted after a comma). It is the line import
// dialog's sink for the picked plans.
class PlanConditionsForm : public QWidget, public LineSink {
    Q_OBJECT
public:
    PlanConditionsForm(AppContext& ctx, int importCode, int siteMode, QWidget* parent = nullptr);

    PlanConditions conditions() const;
    void reload(); // the lists afresh, the plan box empty
    QGridLayout* grid() const { return m_grid; }
    void addDocumentNumber(const QString& number) override;

private:
    void pickSite();
    void pickPlans();

    AppContext& m_ctx;
    int m_importCode;
    int m_siteMode;
    QGridLayout* m_grid = nullptr;
    QComboBox* m_site = nullptr;     // Cmb(0)
    QComboBox* m_category = nullptr; // Cmb(1)
    QPlainTextEdit* m_numbers = nullptr; // Txt
};

} // namespace yq::plans
