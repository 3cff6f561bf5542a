#pragma once

#include "admin/audit_depth/audit_depth.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace yq {

class AppContext;

// FrmShJb (caption "系统功能审核级别设置"): the audit depths and level switches
// of one site. Saving asks for the operation password of the audit depths
// and replaces the site's rows as a whole.
class AuditDepthWindow : public QDialog {
    Q_OBJECT
public:
    explicit AuditDepthWindow(AppContext& ctx, QWidget* parent = nullptr);

private:
    void chooseSite();
    void loadSite();
    void setAll(int level);
    void clearValues();
    void save();
    void openCopy();
    AuditDepthValues values() const;

    AppContext& m_ctx;
    QComboBox* m_site = nullptr;
    QLineEdit* m_value[kAuditDepthRows] = {};
};

} // namespace yq
