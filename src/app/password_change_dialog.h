#pragma once

#include <QDialog>

class QLineEdit;

namespace yq {

class Db;
class Prompt;

// "密码修改": a user replaces his own password after proving the present
// one. It runs before anybody has signed in, so it asks for the user name.
class PasswordChangeDialog : public QDialog {
    Q_OBJECT
public:
    PasswordChangeDialog(Db& db, Prompt& prompt, QWidget* parent = nullptr);

    // "确定": true when a password was changed.
    bool apply();

private:
    Db& m_db;
    Prompt& m_prompt;
    QLineEdit* m_name;
    QLineEdit* m_old;
    QLineEdit* m_new;
    QLineEdit* m_again;
};

} // namespace yq
