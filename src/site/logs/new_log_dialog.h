#pragma once

#include "site/logs/site_logs.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace yq {
class AppContext;
}

namespace yq::site {

// 施工日志对话框: the site and the day of a new construction log. It hands
// the new log's key back; it writes nothing to the database.
class NewLogDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewLogDialog(AppContext& ctx, QWidget* parent = nullptr);

    // The key of the log to start; nullopt unless OK was accepted.
    const std::optional<LogKey>& chosen() const { return m_chosen; }

    // "确定" (`Cmd(0)`): refuses a blank or foreign site and a wrong date
    // (the dialog stays open); closes on a log the user already wrote.
    void confirm();
    // `cmdgd`: the batch site picker in mode 76.
    void pickSite();

private:
    AppContext& m_ctx;
    QComboBox* m_site = nullptr;
    QLineEdit* m_date = nullptr;
    QDateEdit* m_picker = nullptr;
    std::optional<LogKey> m_chosen;
};

} // namespace yq::site
