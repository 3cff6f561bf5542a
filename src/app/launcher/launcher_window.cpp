#include "app/launcher/launcher_window.h"

#include "app/launcher/launcher_layout.h"
#include "app/launcher/todo_counts.h"
#include "app/main_windows/alerts.h"
#include "app/main_windows/main_services.h"
#include "app/main_windows/web_links.h"
#include "db/db.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace yq {

LauncherWindow::LauncherWindow(AppContext& ctx, MainWindowServices& services, int displayDp)
    : MainWindowBase(ctx, services, QStringLiteral("FrmMain"))
{
    setWindowTitle(QStringLiteral("砚桥云"));
    m_opener.openWebLink = [this](OpenSpec::Kind kind) { openWebLink(kind == OpenSpec::Kind::Dashboard); };

    buildWindow();

    createAlerts(m_pictures.value(0));
    m_alerts->pumpBeforeIdleChecks = true;
    m_alerts->onWorkCount = [this](int count) { showWorkCount(count); };

    // The sign-in's first use of the window loads it; then it fills it.
    loadSetUp();
    applySignIn(displayDp);
}

LauncherWindow::~LauncherWindow() = default;

QString LauncherWindow::clockLine(const QDateTime& now)
{
    static const char* const days[] = {" 星期一", " 星期二", " 星期三", " 星期四", " 星期五", " 星期六", " 星期日"};
    return QStringLiteral("今天是：") + now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
           + QString::fromUtf8(days[now.date().dayOfWeek() - 1]);
}

void LauncherWindow::writeClock()
{
    m_clock->setText(clockLine(m_ctx.clock().now()));
}

void LauncherWindow::openDirectory()
{
    if (m_services.openDirectory)
        m_directory = m_services.openDirectory();
    const QString host = serverHostOf(m_ctx.connConfig.dbServerHost);
    const bool ok = m_directory
                    && lookUpDirectoryUser(*m_directory, host, m_ctx.connConfig.db.catalog, m_ctx.session().curUserName);
    if (!ok) {
        m_directory.reset();
        // Without directory settings the start-up has said so already.
        if (m_ctx.connConfig.mainDb.complete())
            m_ctx.prompt().message(kDirectoryUnreachable, kPromptCaption, Prompt::Icon::None);
    }
}

void LauncherWindow::loadSetUp()
{
    writeClock();
    // The directory serves the web links only: without it the desk, the
    // alerts and the badges still work.
    openDirectory();
    if (auto* caption = findChild<QLabel*>(QStringLiteral("Lab(20)")))
        caption->setText(QStringLiteral("我的待办"));
    loadNoticeList();
    startIdleTimer();
    getNoticeCount();
}

void LauncherWindow::applySignIn(int displayDp)
{
    m_displayDp = displayDp;
    Db& db = m_ctx.db();
    db.keepAlive();
    const auto rows = readLauncherRights(db, m_ctx.session().curUserId);
    if (!rows)
        m_ctx.prompt().message(QStringLiteral("读取用户权限失败，功能按钮未能全部显示！"), m_services.appTitle,
                               Prompt::Icon::Warning);
    m_plan = rows ? ApplyLauncherRights(*rows) : ResetLauncherRights();
    // The tab rights and the stock-item right are the launcher's part of the session.
    Session session = m_ctx.session();
    session.tabRights = m_plan.tabRights;
    session.canAddCl = m_plan.canAddCl;
    m_ctx.setSession(session);

    applyPlan();
    m_userName->setText(m_ctx.session().curUserName);
    m_company->setText(companyCaption(db));
    if (auto* version = findChild<QLabel*>(QStringLiteral("LabVersion")))
        version->setText(QStringLiteral("20230101"));
}

void LauncherWindow::getNoticeCount()
{
    if (m_reLogin) {
        m_alerts->checkNewMessages();
        m_alerts->checkPendingWork();
    }
    const QVector<std::optional<int>> counts = countTodos(m_ctx.db(), m_ctx.session(), m_ctx.clock().now());
    for (int i = 0; i < todoBadges().size() && i < counts.size(); ++i) {
        if (!counts[i])
            continue;
        const TodoBadge& badge = todoBadges()[i];
        const std::optional<QString> text = badgeText(badge, *counts[i]);
        if (QLabel* label = m_badges.value(badge.label))
            label->setText(text.value_or(QString()));
        if (QWidget* marker = m_markers.value(badge.marker))
            marker->setVisible(text.has_value());
    }
    m_reLogin = false;
}

void LauncherWindow::showWorkCount(int count)
{
    // A single pending item shows no number.
    const bool show = count > 1;
    if (QLabel* label = m_badges.value(5))
        label->setText(show ? QString::number(count) : QString());
    if (QWidget* marker = m_markers.value(0))
        marker->setVisible(show);
}

void LauncherWindow::reLogin()
{
    int style = 0;
    int displayDp = 0;
    if (!signInAgain(m_ctx, m_services, SignInDialog::Mode::ReLogin, this, &style, &displayDp))
        return;
    m_reLogin = true;
    applySignIn(displayDp);
    getNoticeCount();
}

} // namespace yq
