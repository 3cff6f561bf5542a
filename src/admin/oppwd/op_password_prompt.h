#pragma once

#include <QDialog>

class QLineEdit;

namespace yq {

class AppContext;

// Asks for the password of a guarded operation in the prompt FrmCzmm and
// answers whether it was right. The prompt stays open after a wrong try and
// answers false when it is closed without a right one. The type is the
// caller's own fixed text (op_type::…), never user input.
bool askOperationPassword(AppContext& ctx, const QString& operationType);

// The prompt itself (caption "操作密码").
class OpPasswordPrompt : public QDialog {
    Q_OBJECT
public:
    OpPasswordPrompt(AppContext& ctx, QString operationType, QWidget* parent = nullptr);

private:
    void confirm();

    AppContext& m_ctx;
    QString m_type;
    QLineEdit* m_password = nullptr;
};

} // namespace yq
