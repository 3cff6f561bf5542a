#pragma once

#include <QDialog>

namespace yq {

class AppContext;
struct AuditHistoryKey;

// FrmShLs: the audit decisions and withdrawals of one document, oldest first.
class AuditHistoryWindow : public QDialog {
    Q_OBJECT
public:
    AuditHistoryWindow(AppContext& ctx, const AuditHistoryKey& key, QWidget* parent = nullptr);
};

} // namespace yq
