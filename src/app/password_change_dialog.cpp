#include "app/password_change_dialog.h"

#include "db/db.h"
#include "db/transaction.h"
#include "security/password_hash.h"
#include "seams/prompt.h"
#include "ui/enter_navigation.h"

#include <QEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace yq {

namespace {

class SelectAll : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            if (auto* e = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, e, &QLineEdit::selectAll);
        return false;
    }
};

QLineEdit* field(QWidget* parent, const QString& name, bool secret)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    if (secret)
        e->setEchoMode(QLineEdit::Password);
    return e;
}

} // namespace

PasswordChangeDialog::PasswordChangeDialog(Db& db, Prompt& prompt, QWidget* parent)
    : QDialog(parent), m_db(db), m_prompt(prompt)
{
    setObjectName(QStringLiteral("密码修改"));
    setWindowTitle(QStringLiteral("密码修改"));
    m_name = field(this, QStringLiteral("Text4"), false);
    m_old = field(this, QStringLiteral("Text1"), true);
    m_new = field(this, QStringLiteral("Text2"), true);
    m_again = field(this, QStringLiteral("Text3"), true);
    auto* selectAll = new SelectAll(this);
    for (QLineEdit* e : {m_name, m_old, m_new, m_again})
        e->installEventFilter(selectAll);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("用 户 名"), m_name);
    form->addRow(QStringLiteral("原 密 码"), m_old);
    form->addRow(QStringLiteral("更改密码"), m_new);
    form->addRow(QStringLiteral("再输一遍"), m_again);
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    auto* back = new QPushButton(QStringLiteral("返回"), this);
    back->setObjectName(QStringLiteral("Command2"));
    auto* quit = new QPushButton(QStringLiteral("退出"), this);
    quit->setObjectName(QStringLiteral("Command3"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(back);
    buttons->addWidget(quit);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { apply(); });
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    installEnterNavigation(this);
    adjustSize();
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect g = s->availableGeometry();
        move(g.x() + int((g.width() - width()) * 0.92), g.y() + int((g.height() - height()) * 0.88));
    }
}

bool PasswordChangeDialog::apply()
{
    const auto warn = [this](const QString& text) { m_prompt.message(text, kPromptCaption, Prompt::Icon::Warning); };
    m_db.keepAlive();
    // The rows of that name whose present password matches, each by its own id.
    QStringList ids;
    const QString present = m_old->text().trimmed();
    m_db.forEach(QStringLiteral("select PersonID, PersonPassword from 用户表 where PersonName = ?"),
                 {m_name->text().trimmed()}, [&](const QSqlQuery& q) {
                     if (verifyPassword(present, q.value(1).toString()))
                         ids << q.value(0).toString();
                 });
    if (m_new->text() != m_again->text()) {
        warn(QStringLiteral("更改密码两次输入不一至"));
        m_new->clear();
        m_again->clear();
        m_new->setFocus();
        return false;
    }
    if (ids.isEmpty()) {
        warn(QStringLiteral("此密码不存在，请重新输入！"));
        m_old->clear();
        m_old->setFocus();
        return false;
    }
    // Sign-in trims what is typed, so the stored password is the trimmed one.
    const QString fresh = m_again->text().trimmed();
    if (fresh.isEmpty()) {
        warn(QStringLiteral("新密码不能为空！"));
        m_new->setFocus();
        return false;
    }
    const QString hash = hashPassword(fresh);
    if (hash.isEmpty())
        return false;
    Transaction tx(m_db);
    for (const QString& id : ids)
        if (m_db.exec(QStringLiteral("update 用户表 set PersonPassword = ? where PersonID = ?"), {hash, id}) < 0)
            return false;
    if (!tx.commit())
        return false;
    warn(QStringLiteral("密码修改成功！"));
    return true;
}

} // namespace yq
