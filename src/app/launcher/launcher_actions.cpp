// The launcher's handlers: category bar, panel buttons, picture buttons and links.
#include "app/launcher/launcher_layout.h"
#include "app/launcher/launcher_panels.h"
#include "app/launcher/launcher_window.h"
#include "app/main_windows/alerts.h"
#include "app/main_windows/drawn_icons.h"
#include "app/main_windows/function_targets.h"
#include "app/main_windows/main_services.h"
#include "app/main_windows/notices.h"
#include "app/main_windows/query_tree.h"
#include "app/main_windows/web_links.h"
#include "db/db.h"
#include "seams/prompt.h"
#include "seams/shell.h"
#include "session/app_context.h"
#include "ui/list_grid.h"
#include "ui/window_registry.h"

#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

namespace yq {

namespace {

const QString kMobileOnly = QStringLiteral("请在手机端操作！");

// Picture buttons whose action is the window's own rather than a window.
enum Special { NotSpecial, Alert, Help, Upgrade, Minimise, Exit, DocLibrary, ReLogin };

Special specialOf(int index)
{
    switch (index) {
    case 0: return Alert;
    case 1: return Help;
    case 2: return Upgrade;
    case 4: return Minimise;
    case 5: return Exit;
    case 12: return DocLibrary;
    case 24: return ReLogin;
    default: return NotSpecial;
    }
}

void repolish(QWidget* w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
}

} // namespace

WindowOpener::Result LauncherWindow::run(const OpenSpec& spec, bool modeless)
{
    return m_opener.run(spec, modeless);
}

OpenSpec LauncherWindow::pictureAction(int index) const
{
    switch (index) {
    case 3:
        return OpenSpec::open(QStringLiteral("密码修改"));
    case 7: // the address book: the search window over the staff
        return OpenSpec::open(QStringLiteral("FrmFilefind"))
            .withValue(QStringLiteral("BatchMode"), 2)
            .withCaption(QStringLiteral("我的通讯录"))
            .set("LabPm", "text", QStringLiteral("姓名或工地名称模糊查询"))
            .set("Cmd(0)", "visible", false)
            .set("Cmd(2)", "visible", true);
    case 8:
    case 13: { // the user's own attendance
        OpenSpec s = OpenSpec::open(QStringLiteral("员工考勤管理"))
                         .set("CmdHz(3)", "visible", false)
                         .set("TxtW", "text", m_ctx.session().curUserName);
        TabSetup tabs;
        tabs.control = QStringLiteral("SSTab1");
        tabs.hiddenTabs = {0, 2};
        s.tabs = tabs;
        return s;
    }
    case 9:
        return OpenSpec::open(QStringLiteral("FrmDjShZx"));
    case 10:
        return *functionTarget(QStringLiteral("其它支出管理"));
    case 11:
        return *functionTarget(QStringLiteral("文件查询"));
    case 14:
    case 28:
    case 29:
    case 30:
    case 31:
        return OpenSpec::webApp();
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
        return OpenSpec::say(kMobileOnly, kPromptCaption);
    case 23:
        return OpenSpec::open(QStringLiteral("施工日志管理"));
    case 25:
        return OpenSpec::open(QStringLiteral("FrmNews"));
    case 26:
        return OpenSpec::open(QStringLiteral("FrmNewsShow2"));
    case 27:
        return OpenSpec::open(QStringLiteral("FrmYd"));
    default:
        return OpenSpec::nothing();
    }
}

void LauncherWindow::setPictureEnabled(int index, bool on)
{
    if (QToolButton* b = m_pictures.value(index))
        b->setEnabled(on);
}

void LauncherWindow::applyPlan()
{
    for (const LauncherPanel& panel : launcherPanels()) {
        const QStringList& captions = m_plan.panel(panel.category);
        const QVector<QToolButton*>& buttons = m_panelButtons[panel.index];
        for (int k = 0; k < buttons.size(); ++k) {
            QToolButton* b = buttons[k];
            const QString caption = k < captions.size() ? captions[k] : QString();
            b->setText(caption);
            const PanelEntry* entry = k < captions.size() ? launcherPanelEntry(panel.category, caption) : nullptr;
            // A button whose caption does nothing here, or whose window is
            // not built yet, does not appear.
            const bool shown = entry && m_opener.available(entry->action);
            if (shown)
                b->setIcon(tileIcon(caption.left(1), colourFor(caption)));
            b->setVisible(shown);
        }
        relayoutPanel(panel.index);
        // An empty panel says so rather than stay blank.
        bool any = false;
        for (QToolButton* b : buttons)
            any = any || !b->isHidden();
        if (auto* hint = findChild<QLabel*>(QStringLiteral("PanelEmpty(%1)").arg(panel.index)))
            hint->setVisible(!any);
    }
    if (m_auditPages) {
        // The page keys appear only when the buttons need more than one page.
        int shown = 0;
        for (QToolButton* b : m_panelButtons[11])
            shown += b->isHidden() ? 0 : 1;
        for (int i = 0; i < 3; ++i)
            if (auto* key = findChild<QPushButton*>(QStringLiteral("Command2(%1)").arg(i)))
                key->setVisible(shown > 70);
        showAuditPage(0);
    }

    for (int i = 0; i <= 31; ++i) {
        QToolButton* b = m_pictures.value(i);
        if (!b)
            continue;
        if (i >= 6)
            b->setEnabled(m_plan.enabledPictures.contains(i));
        bool available = true;
        switch (specialOf(i)) {
        case Help:
            available = QFileInfo(m_ctx.paths().resourceFile(QStringLiteral("help/kolvahelp.html"))).isFile();
            break;
        case Upgrade:
            available = !m_services.hosted.upgradeUrl.isEmpty() || !m_services.hosted.upgradeUrlSingleUser.isEmpty();
            break;
        case DocLibrary:
            available = !m_services.hosted.docLibraryProgram.isEmpty();
            break;
        case NotSpecial:
            available = i == 6 || m_opener.available(pictureAction(i));
            break;
        default:
            break;
        }
        QWidget* item = m_deskItems.value(i, b);
        item->setVisible(available);
    }
    relayoutDesk();

    m_links.value(1)->setEnabled(m_plan.attachmentCentre);
    m_links.value(1)->setVisible(m_ctx.windows().has(QStringLiteral("FrmFjZx")));
    const bool dataCentre = m_ctx.windows().has(QStringLiteral("FrmSjZx"));
    m_links.value(3)->setEnabled(m_plan.dataCentre);
    m_links.value(3)->setVisible(dataCentre);
    m_categories.value(QStringLiteral("LabSjzx"))->setEnabled(m_plan.dataCentre);
    m_categories.value(QStringLiteral("LabSjzx"))->setVisible(dataCentre);
    m_categories.value(QStringLiteral("Labcx"))->setVisible(m_ctx.windows().has(QStringLiteral("FrmCxZx")));
    m_links.value(14)->setEnabled(m_displayDp != 0);
    m_categories.value(QStringLiteral("Labkb"))->setEnabled(m_displayDp != 0);
    if (auto* number = findChild<QLabel*>(QStringLiteral("LabSz(3)")))
        number->setEnabled(m_plan.addressBookNumber);
}

bool LauncherWindow::panelButtonShown(int panel, int button) const
{
    if (panel < 0 || panel >= m_panelButtons.size() || button < 0 || button >= m_panelButtons[panel].size())
        return false;
    return !m_panelButtons[panel][button]->isHidden();
}

void LauncherWindow::markCategory(const QString& name)
{
    for (const CategoryLabel& l : categoryLabels()) {
        QPushButton* b = m_categories.value(l.name);
        const bool marked = l.name == name;
        b->setText(marked ? markedCaption(l) : l.normal);
        b->setProperty("marked", marked);
        repolish(b);
    }
    m_markedCategory = name;
}

void LauncherWindow::showPanel(int index)
{
    m_panel = index;
    m_work->setCurrentWidget(m_panels[index]);
}

void LauncherWindow::hideAllPanels()
{
    m_panel = -1;
    m_work->setCurrentWidget(m_desk);
}

void LauncherWindow::closePanel(int panel)
{
    if (m_panel == panel)
        hideAllPanels();
}

void LauncherWindow::showAuditPage(int page)
{
    if (m_auditPages && page >= 0 && page < 3)
        m_auditPages->setCurrentIndex(page);
}

void LauncherWindow::clickCategory(const QString& name)
{
    const CategoryLabel* label = categoryLabel(name);
    QPushButton* b = m_categories.value(name);
    if (!label || !b || !b->isEnabled())
        return;
    markCategory(name);
    if (label->panel >= 0) {
        showPanel(label->panel);
        return;
    }
    hideAllPanels();
    if (name == QLatin1String("Labcx"))
        openQueryCentre();
    else if (name == QLatin1String("LabSjzx"))
        openDataCentre();
    else
        openWebLink(true);
}

void LauncherWindow::clickPanelButton(int panel, int button)
{
    const LauncherPanel* p = launcherPanelAt(panel);
    if (!p || !panelButtonShown(panel, button))
        return;
    const PanelEntry* entry = launcherPanelEntry(p->category, m_panelButtons[panel][button]->text());
    if (!entry)
        return;
    if (entry->resetsIdleFirst)
        m_alerts->resetIdle();
    const WindowOpener::Result result = run(entry->action, entry->modeless);
    if (result == WindowOpener::Result::Shown && entry->resetsIdle)
        m_alerts->resetIdle();
}

void LauncherWindow::openQueryCentre()
{
    // The tree follows the query rights as they stand now, not at sign-in.
    QStringList names;
    if (!m_ctx.db().forEach(QStringLiteral("select 功能名称 from 用户权限明细表 where 用户编号 = ? and 功能类别 = 13"),
                            {m_ctx.session().curUserId}, [&](const QSqlQuery& q) { names << q.value(0).toString(); }))
        return;
    const QVector<QueryTreeNode> nodes = planQueryTree(names, false);
    m_opener.run(OpenSpec::open(QStringLiteral("FrmCxZx")), true, [&](QDialog& w) {
        if (auto* tree = w.findChild<QTreeWidget*>(QStringLiteral("Tree")))
            fillQueryTree(*tree, nodes);
    });
}

void LauncherWindow::openDataCentre()
{
    m_opener.run(OpenSpec::open(QStringLiteral("FrmSjZx")), false, [this](QDialog& w) {
        // Flush with the right edge of the screen, just below the top bar.
        w.adjustSize();
        if (QScreen* s = QGuiApplication::primaryScreen())
            w.move(s->geometry().width() - w.width(), m_topBar->height());
    });
}

void LauncherWindow::openWebLink(bool dashboard)
{
    openWebPage(m_ctx, m_directory.get(), dashboard, m_services.hosted.webAppHost);
}

void LauncherWindow::clickLink(int index)
{
    QAbstractButton* link = m_links.value(index);
    if (!link || !link->isEnabled())
        return;
    switch (index) {
    case 0:
        hideAllPanels();
        break;
    case 1:
        run(OpenSpec::open(QStringLiteral("FrmFjZx")), true);
        break;
    case 2:
        clickCategory(QStringLiteral("LabSh"));
        break;
    case 3:
        openDataCentre();
        break;
    case 14:
        openWebLink(true);
        break;
    default:
        break;
    }
}

void LauncherWindow::clickPicture(int index)
{
    QToolButton* b = m_pictures.value(index);
    if (!b || !b->isEnabled())
        return;
    // Picture buttons leave the idle count as it is.
    switch (specialOf(index)) {
    case Alert:
        m_alerts->clickPicture();
        return;
    case Help:
        showHelp(m_ctx, this);
        return;
    case Upgrade: {
        const bool single = m_ctx.install.editionMode == 1 && !m_services.hosted.upgradeUrlSingleUser.isEmpty();
        const QString url = single ? m_services.hosted.upgradeUrlSingleUser : m_services.hosted.upgradeUrl;
        if (m_ctx.shell() && !url.isEmpty())
            m_ctx.shell()->open(url);
        return;
    }
    case Minimise:
        showMinimized();
        return;
    case Exit:
        // Ends the run at once, without the closing steps.
        m_shutDown = true;
        if (m_services.endProgram)
            m_services.endProgram();
        return;
    case DocLibrary:
        if (m_ctx.shell())
            m_ctx.shell()->start(QDir(m_ctx.paths().programDir()).filePath(m_services.hosted.docLibraryProgram));
        return;
    case ReLogin:
        reLogin();
        return;
    case NotSpecial:
        break;
    }
    const bool modeless = index == 8 || index == 13;
    run(pictureAction(index), modeless);
}

void LauncherWindow::loadNoticeList()
{
    showNotices(latestNotices(m_ctx.db(), m_ctx.session().curUserName));
}

void LauncherWindow::showNotices(const QVector<NoticeRow>& rows)
{
    m_notices = rows;
    m_noticeGrid->clearRows();
    QList<QStringList> lines;
    for (const NoticeRow& r : rows)
        lines << QStringList{r.number, r.title, r.author, r.date};
    m_noticeGrid->appendRows(lines);
}

void LauncherWindow::openMyMessages()
{
    run(OpenSpec::open(QStringLiteral("FrmNewsShow2")), true);
}

bool LauncherWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && m_noticeGrid && watched == m_noticeGrid->viewport())
        openMyMessages();
    return MainWindowBase::eventFilter(watched, event);
}

} // namespace yq
