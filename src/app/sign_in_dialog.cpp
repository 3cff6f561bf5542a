#include "app/sign_in_dialog.h"

#include "admin/rights/login.h"
#include "db/db.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/enter_navigation.h"
#include "ui/list_fill.h"
#include "ui/window_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace yq {

namespace {

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// Focus into the password box selects what it holds.
class SelectAllOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            if (auto* edit = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        return false;
    }
};

} // namespace

QString SignInDialog::mainWindowName(int style)
{
    return style == Classic ? QStringLiteral("vevivuru") : QStringLiteral("FrmMain");
}

SignInDialog::SignInDialog(AppContext& ctx, Mode mode, Actions actions, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_mode(mode), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("登陆"));
    setWindowTitle(mode == Mode::Unlock ? QStringLiteral("解琐") : QStringLiteral("登陆"));

    m_group = new QComboBox(this);
    m_group->setObjectName(QStringLiteral("Cmbz"));
    m_user = new QComboBox(this);
    m_user->setObjectName(QStringLiteral("Cmb"));
    m_user->setEditable(true);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("Text2"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->installEventFilter(new SelectAllOnFocus(this));
    m_sites = new QListWidget(this);
    m_sites->setObjectName(QStringLiteral("ListGd"));
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("Txt"));
    m_search->setPlaceholderText(QStringLiteral("查找工地"));
    m_all = new QRadioButton(QStringLiteral("全选"), this);
    m_all->setObjectName(QStringLiteral("Opt(0)"));
    m_none = new QRadioButton(QStringLiteral("清除"), this);
    m_none->setObjectName(QStringLiteral("Opt(1)"));
    m_launcher = new QCheckBox(QStringLiteral("新版"), this);
    m_launcher->setObjectName(QStringLiteral("CkFg1"));
    m_classic = new QCheckBox(QStringLiteral("老版"), this);
    m_classic->setObjectName(QStringLiteral("CkFg2"));
    m_enter = makeButton(this, QStringLiteral("Command1"), QStringLiteral("进入"));
    m_exit = makeButton(this, QStringLiteral("Command2"), QStringLiteral("退出"));
    auto* password = makeButton(this, QStringLiteral("Command3"), QStringLiteral("密码修改"));
    auto* buy = makeButton(this, QStringLiteral("Command4"), QStringLiteral("购买"));
    m_switch = makeButton(this, QStringLiteral("Command5"), QStringLiteral("更换"));
    m_switch->setVisible(false);
    auto* account = makeButton(this, QStringLiteral("VsNetBut1"), QStringLiteral("索取账号"));
    m_signUp = makeButton(this, QStringLiteral("VsNetBut2"), QStringLiteral("自助注册"));
    auto* version = new QLabel(AppContext::kProgVersion, this);
    version->setObjectName(QStringLiteral("VLab"));
    m_centre = new QLabel(this);
    m_centre->setObjectName(QStringLiteral("Labjf"));
    m_centre->setVisible(false);
    m_hint = new QLabel(QStringLiteral("用户名请在下拉框选"), this);
    m_hint->setObjectName(QStringLiteral("LabMM"));
    m_hint->setWordWrap(true);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("用户组："), this), 0, 0);
    grid->addWidget(m_group, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("用户名："), this), 1, 0);
    grid->addWidget(m_user, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("密   码："), this), 2, 0);
    grid->addWidget(m_password, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("工   地："), this), 3, 0, Qt::AlignTop);
    auto* siteBox = new QVBoxLayout;
    siteBox->addWidget(m_search);
    siteBox->addWidget(m_sites);
    auto* tick = new QHBoxLayout;
    tick->addWidget(m_all);
    tick->addWidget(m_none);
    tick->addStretch();
    siteBox->addLayout(tick);
    grid->addLayout(siteBox, 3, 1);
    auto* styles = new QHBoxLayout;
    styles->addWidget(m_launcher);
    styles->addWidget(m_classic);
    styles->addStretch();
    styles->addWidget(m_centre);
    styles->addWidget(m_switch);
    grid->addLayout(styles, 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_enter);
    buttons->addWidget(m_exit);
    buttons->addWidget(password);
    buttons->addWidget(buy);
    auto* more = new QHBoxLayout;
    more->addWidget(account);
    more->addWidget(m_signUp);
    more->addStretch();
    more->addWidget(version);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(buttons);
    top->addLayout(more);
    top->addWidget(m_hint);

    // Loading: version, hosted sign-up, users, groups, "新版".
    m_signUp->setEnabled(ctx.install.cloudMode == 1);
    FillUserCombo(ctx.db(), *m_user);
    m_user->setCurrentIndex(-1);
    m_user->setEditText(QString());
    FillCombo(ctx.db(), m_group, QStringLiteral("select GroupName from 部门表"));
    m_group->setCurrentIndex(-1);
    m_launcher->setChecked(true);
    setStyle(Launcher);

    if (mode == Mode::ReLogin) {
        m_launcher->setEnabled(false);
        m_classic->setEnabled(false);
        m_exit->setVisible(false);
    }

    connect(m_group, &QComboBox::activated, this, [this] { filterByGroup(); });
    connect(m_user, &QComboBox::editTextChanged, this, [this] { identifyUser(); });
    connect(m_user, &QComboBox::activated, this, [this] { identifyUser(); });
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& t) { findSite(t); });
    connect(m_all, &QRadioButton::clicked, this, [this] {
        for (int i = 0; i < m_sites->count(); ++i)
            m_sites->item(i)->setCheckState(Qt::Checked);
    });
    connect(m_none, &QRadioButton::clicked, this, [this] {
        for (int i = 0; i < m_sites->count(); ++i)
            m_sites->item(i)->setCheckState(Qt::Unchecked);
    });
    connect(m_launcher, &QCheckBox::clicked, this, [this](bool on) { setStyle(on ? Launcher : Classic); });
    connect(m_classic, &QCheckBox::clicked, this, [this](bool on) { setStyle(on ? Classic : Launcher); });
    connect(m_enter, &QPushButton::clicked, this, [this] { signIn(); });
    auto run = [](const std::function<void()>& f) {
        return [f] {
            if (f)
                f();
        };
    };
    connect(m_exit, &QPushButton::clicked, this, run(m_actions.quit));
    connect(password, &QPushButton::clicked, this, run(m_actions.changePassword));
    connect(buy, &QPushButton::clicked, this, run(m_actions.about));
    connect(m_switch, &QPushButton::clicked, this, run(m_actions.switchCentre));
    connect(account, &QPushButton::clicked, this, run(m_actions.mobileDownload));
    connect(m_signUp, &QPushButton::clicked, this, run(m_actions.signUp));

    installEnterNavigation(this);
    m_user->setFocus();
    adjustSize();
    placeNearCorner();
}

void SignInDialog::placeNearCorner()
{
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect g = s->availableGeometry();
    m_placedFrame = frameGeometry().size();
    move(g.x() + int((g.width() - m_placedFrame.width()) * 0.98),
         g.y() + int((g.height() - m_placedFrame.height()) * 0.98));
}

void SignInDialog::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    // The frame is known only after the window showed; a move of the user's
    // keeps the frame's size and so its place.
    if (isVisible() && frameGeometry().size() != m_placedFrame)
        placeNearCorner();
}

void SignInDialog::showHostedCentre(const QString& label, const QString& hint)
{
    m_switch->setVisible(true);
    m_centre->setText(label);
    m_centre->setVisible(true);
    m_hint->setText(hint);
}

void SignInDialog::presetUser(const QString& comboText)
{
    m_user->setEditText(comboText);
    identifyUser();
}

void SignInDialog::setStyle(int style)
{
    m_style = style;
    m_launcher->setChecked(style == Launcher);
    m_classic->setChecked(style == Classic);
}

void SignInDialog::filterByGroup()
{
    const QString group = m_group->currentText().trimmed();
    if (group.isEmpty())
        return;
    m_user->clear();
    m_user->setEditText(QString());
    FillComboTwoCols(m_ctx.db(), m_user,
                     QStringLiteral("select PersonID, PersonName from 用户表 where GroupID in"
                                    " (select GroupID from 部门表 where GroupName = ?)"),
                     {group});
    m_user->setCurrentIndex(-1);
    m_user->setEditText(QString());
}

void SignInDialog::identifyUser()
{
    m_sites->clear();
    const QString id = m_user->currentText().trimmed().left(6);
    if (id.isEmpty())
        return;
    const Rows user = UserQuery(m_ctx.db(), id);
    if (user.empty())
        return;
    const QString personId = user[0].value(QStringLiteral("PersonID")).toString().trimmed();
    const QString personName = user[0].value(QStringLiteral("PersonName")).toString().trimmed();
    m_ctx.db().forEach(QStringLiteral("select QxName from 用户权限分拆表 where trim(UserID) = ? and trim(UserName) = ?"
                                      " and QxType = 1 and WJBz = 1 order by QxName"),
                       {personId, personName}, [&](const QSqlQuery& q) {
                           const QString name = q.value(0).toString().trimmed();
                           if (name.isEmpty())
                               return;
                           auto* item = new QListWidgetItem(name, m_sites);
                           item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                           item->setCheckState(Qt::Unchecked);
                       });
}

void SignInDialog::findSite(const QString& text)
{
    for (int i = 0; i < m_sites->count(); ++i) {
        if (text.isEmpty() || m_sites->item(i)->text().contains(text, Qt::CaseSensitive)) {
            m_sites->setCurrentRow(i);
            return;
        }
    }
}

bool SignInDialog::signIn()
{
    const QString id = m_user->currentText().trimmed().left(6);
    const QString password = m_password->text().trimmed();
    const auto login = CheckLogin(m_ctx.db(), id, password);
    if (!login) {
        ++m_failures;
        m_ctx.prompt().message(QStringLiteral("用户名或密码不正确，请重新输入！"), kPromptCaption, Prompt::Icon::None);
        m_password->setFocus();
        m_password->selectAll();
        // Guessing gets slower: after the third failure in a row the button rests a while.
        if (m_failures >= 3) {
            const int seconds = std::min(1 << (m_failures - 3), 30);
            m_enter->setEnabled(false);
            QTimer::singleShot(seconds * 1000, m_enter, [b = m_enter] { b->setEnabled(true); });
        }
        return false;
    }
    const QString mainName = mainWindowName(m_style);
    if (!m_ctx.windows().hasMain(mainName)) {
        m_ctx.prompt().message(QStringLiteral("主窗口“%1”（%2）尚不可用，请选择另一种界面。")
                                   .arg(m_style == Classic ? QStringLiteral("老版") : QStringLiteral("新版"), mainName));
        return false;
    }
    m_failures = 0;
    QStringList ticked;
    for (int i = 0; i < m_sites->count(); ++i)
        if (m_sites->item(i)->checkState() == Qt::Checked)
            ticked << m_sites->item(i)->text();
    m_ctx.setSession(SessionForUser(m_ctx.db(), *login, ticked));
    m_displayDp = login->displayDp;
    accept();
    return true;
}

} // namespace yq
