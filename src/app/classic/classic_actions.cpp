// The classic window's handlers: menus, toolbar, drop-downs, lock, the start
// page and the query panel's condition lists and price lookup.
#include "app/classic/classic_menus.h"
#include "app/classic/classic_window.h"
#include "app/classic/price_lookup.h"
#include "app/classic/query_conditions.h"
#include "app/main_windows/alerts.h"
#include "app/main_windows/main_services.h"
#include "app/main_windows/web_links.h"
#include "db/db.h"
#include "pickers/generic/generic_picker.h"
#include "seams/file_chooser.h"
#include "seams/prompt.h"
#include "seams/shell.h"
#include "session/app_context.h"
#include "ui/grid_export.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/window_registry.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QStyle>

#include <memory>

namespace yq {

namespace {

const char* const kStartPictures[] = {"拓扑图.jpg", "如何开始.jpg",         "计划预算.jpg",   "采购流程.jpg",
                                      "材料流程.jpg", "总分包合同流程.jpg", "其它资金流程.jpg", "固定资产流程.jpg"};

} // namespace

void ClassicWindow::run(const OpenSpec& spec, int flags)
{
    if (flags & ResetsQueryPanel)
        resetQueryPanel();
    if (m_opener.run(spec) == WindowOpener::Result::Shown && !(flags & KeepsIdle))
        m_alerts->resetIdle();
}

void ClassicWindow::runItem(const QString& name)
{
    const ClassicItem* item = classicItem(name);
    QAction* action = m_items.value(name);
    if (!item || !action || !action->isVisible() || m_locked)
        return;
    run(item->action, item->flags);
}

void ClassicWindow::clickKey(int index)
{
    const ClassicKey* key = classicKey(index);
    QAction* action = m_keys.value(index);
    if (!key || !action || !action->isEnabled())
        return;
    switch (index) {
    case 1:
        lock();
        return;
    case 2:
        unlock();
        return;
    case 3:
        close();
        return;
    case 15:
        // The face of the file drop-down only counts as an action.
        m_alerts->resetIdle();
        return;
    case 17:
        if (m_ctx.shell() && !m_services.hosted.docLibraryProgram.isEmpty())
            m_ctx.shell()->start(QDir(m_ctx.paths().programDir()).filePath(m_services.hosted.docLibraryProgram));
        return;
    default:
        run(key->action, key->flags);
    }
}

void ClassicWindow::chooseEntry(const QString& key)
{
    const ClassicEntry* entry = classicEntry(key);
    QAction* action = m_entries.value(key);
    if (!entry || !action || !action->isVisible() || m_locked)
        return;
    run(entry->action, entry->flags);
}

void ClassicWindow::lock()
{
    setBusinessEnabled(false);
    m_locked = true;
}

void ClassicWindow::unlock()
{
    int style = 0;
    int displayDp = 0;
    if (!signInAgain(m_ctx, m_services, SignInDialog::Mode::Unlock, this, &style, &displayDp))
        return;
    if (style == SignInDialog::Classic) {
        applySignIn(displayDp);
        return;
    }
    // The launcher was chosen: it takes over the run.
    hide();
    if (m_services.showMain)
        m_services.showMain(style);
}

void ClassicWindow::clickSound()
{
    m_alerts->clickPicture();
}

void ClassicWindow::clickMyNews()
{
    m_opener.run(OpenSpec::open(QStringLiteral("FrmNewsShow2")), true);
}

void ClassicWindow::openWorkList()
{
    if (m_locked)
        return;
    if (m_opener.run(OpenSpec::open(QStringLiteral("FrmDjShZx"))) == WindowOpener::Result::Shown)
        m_alerts->resetIdle();
}

void ClassicWindow::runHelp(const QString& name)
{
    const HostedConfig& h = m_services.hosted;
    QString url;
    if (name == QLatin1String("mnu_Help")) {
        showHelp(m_ctx, this);
        return;
    }
    if (name == QLatin1String("zxjl01") || name == QLatin1String("zxjl02")) {
        const QString number = h.supportChats.value(name.endsWith(QLatin1Char('1')) ? 0 : 1);
        if (!number.isEmpty() && !h.chatLink.isEmpty())
            url = h.chatLink + QStringLiteral("/msgrd?v=3&uin=") + number + QStringLiteral("&site=qq&menu=yes");
    } else if (name == QLatin1String("mnu_NewVision")) {
        url = m_ctx.install.editionMode == 1 && !h.upgradeUrlSingleUser.isEmpty() ? h.upgradeUrlSingleUser : h.upgradeUrl;
    }
    if (!url.isEmpty() && m_ctx.shell())
        m_ctx.shell()->open(url);
}

void ClassicWindow::openWebLink(bool dashboard)
{
    // The directory is asked anew at every click.
    std::unique_ptr<Db> directory = m_services.openDirectory ? m_services.openDirectory() : nullptr;
    openWebPage(m_ctx, directory.get(), dashboard, m_services.hosted.webAppHost);
}

void ClassicWindow::clickStartButton(int index)
{
    if (index < 0 || index >= m_startButtons.size())
        return;
    QPixmap chart;
    if (!chart.load(m_ctx.paths().resourceFile(QStringLiteral("LcPic/") + QString::fromUtf8(kStartPictures[index]))))
        return;
    m_picture->setPixmap(chart.scaled(m_picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    for (int i = 0; i < m_startButtons.size(); ++i) {
        m_startButtons[i]->setProperty("marked", i == index);
        m_startButtons[i]->style()->unpolish(m_startButtons[i]);
        m_startButtons[i]->style()->polish(m_startButtons[i]);
    }
    m_startMarked = index;
}

void ClassicWindow::clickStartLink(int index)
{
    const HostedConfig& h = m_services.hosted;
    if (index == 0) {
        showHelp(m_ctx, this);
        return;
    }
    const QString url = index == 1 ? h.webSite : index == 2 ? h.videoPage : index == 3 ? h.purchasePage : QString();
    if (!url.isEmpty() && m_ctx.shell())
        m_ctx.shell()->open(url);
}

void ClassicWindow::resetQueryPanel()
{
    for (int i = 0; i < 4; ++i)
        if (QComboBox* c = m_combos.value(QStringLiteral("Combo1(%1)").arg(i)))
            c->clear();
    for (int i = 0; i < 2; ++i)
        if (auto* t = findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(i)))
            t->clear();
    if (QComboBox* c = m_combos.value(QStringLiteral("Combo2")))
        c->setEditText(QString());
    showGrid(QString(), {});
}

void ClassicWindow::hideQueryPanel()
{
    m_priceFrame->hide();
    m_pages->setCurrentIndex(0);
}

void ClassicWindow::clickQueryNode(const QString& text)
{
    if (!m_frame1->isEnabled())
        return;
    m_queryType = text.trimmed();
    if (m_queryType != QStringLiteral("原材料价格查询")) {
        m_priceFrame->hide();
        return;
    }
    resetQueryPanel();
    for (int i = 0; i < 3; ++i)
        m_combos.value(QStringLiteral("CmbJg(%1)").arg(i))->setEditText(QString());
    {
        // Emptying the boxes is no search.
        const QSignalBlocker b0(m_priceTexts[0]);
        const QSignalBlocker b1(m_priceTexts[1]);
        m_priceTexts[0]->clear();
        m_priceTexts[1]->clear();
    }
    m_conditions->hide();
    m_priceFrame->show();
    m_pages->setCurrentWidget(m_queryFrame);
}

void ClassicWindow::focusCondition(const QString& name)
{
    QComboBox* combo = m_combos.value(name);
    const std::optional<ConditionList> list = conditionList(m_queryType, name, m_ctx.session());
    if (!combo || !list)
        return;
    combo->clear();
    FillComboFound(m_ctx.db(), combo, list->sql, list->args);
}

void ClassicWindow::focusPriceBox(int index)
{
    QComboBox* box = m_combos.value(QStringLiteral("CmbJg(%1)").arg(index));
    if (!box || index == 0)
        return;
    QString sql = QStringLiteral("select distinct 类别 from 材料信息");
    Args args;
    if (index == 2) {
        const QString first = m_combos.value(QStringLiteral("CmbJg(1)"))->currentText().trimmed();
        if (first.isEmpty()) {
            m_ctx.prompt().message(QStringLiteral("请先选择材料的一级类别"), m_services.appTitle, Prompt::Icon::None);
            return;
        }
        sql = QStringLiteral("select distinct 类别2 from 材料信息 where 类别 = ?");
        args << first;
    }
    const QString text = box->currentText();
    FillCombo(m_ctx.db(), box, sql, args);
    box->setEditText(text);
}

void ClassicWindow::pickSupplier()
{
    // The generic picker's mode 30 lists the suppliers of the price list.
    const auto chosen = pickers::pickOne(m_ctx, {30, QStringLiteral("供应商选取")}, this);
    m_combos.value(QStringLiteral("CmbJg(0)"))->setEditText(chosen ? chosen->r1 : QString());
}

void ClassicWindow::runPriceLookup()
{
    PriceConditions c;
    c.supplier = m_combos.value(QStringLiteral("CmbJg(0)"))->currentText();
    c.category = m_combos.value(QStringLiteral("CmbJg(1)"))->currentText();
    c.category2 = m_combos.value(QStringLiteral("CmbJg(2)"))->currentText();
    c.name = m_priceTexts[0]->text();
    c.spec = m_priceTexts[1]->text();
    const std::optional<PriceQuery> query = buildPriceQuery(c, m_ctx.db().backend());
    if (!query)
        return;
    showGrid(kPriceHeader, findPrices(m_ctx.db(), *query));
}

void ClassicWindow::showGrid(const QString& header, const QVector<QStringList>& rows)
{
    m_priceRows = rows;
    m_grid->clearRows();
    m_highlighted = 0;
    if (header.isEmpty())
        return;
    m_grid->setFormat(header);
    m_grid->setColWidthsTwips({600, 1500, 1500, 1500, 1200, 1800, 1500, 800, 1200, 1800, 1500, 600, 600});
    m_grid->appendRows(QList<QStringList>(rows.begin(), rows.end()));
}

void ClassicWindow::highlightRow(int row)
{
    // The chosen row stands out from column 1 on; the one before gets its white back.
    const QColor chosen(128, 128, 255);
    for (int col = 1; col < m_grid->cols(); ++col) {
        if (m_highlighted > 0 && m_highlighted <= m_grid->dataRows())
            m_grid->setCellColor(m_highlighted, col, Qt::white);
        if (row > 0)
            m_grid->setCellColor(row, col, chosen);
    }
    m_highlighted = row;
}

void ClassicWindow::exportGrid()
{
    // dialogsave: the file chosen, the export, its outcome on the notice.
    FileChooser* chooser = m_ctx.fileChooser();
    const QString path = chooser ? chooser->saveFile(this, QStringLiteral("保存文件的路径及文件名..."),
                                                     m_ctx.paths().programDir(),
                                                     QStringLiteral("Excel 工作簿 (*.xlsx);;所有文件 (*.*)"))
                                 : QString();
    m_busy->show();
    if (!path.isEmpty()) {
        m_busy->setText(QStringLiteral("系统正在导出数据，请稍后。。。。。。。。"));
        QCoreApplication::processEvents();
        m_busy->setText(GridToExcel(*m_grid, path) ? QStringLiteral("数据导出成功！")
                                                   : QStringLiteral("由于某种原因，导出数据失败，请梢后在试！"));
    }
    QTimer::singleShot(300, m_busy, &QWidget::hide);
}

bool ClassicWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const QString name = watched->objectName();
        if (name.startsWith(QLatin1String("CmbJg(")))
            focusPriceBox(name.mid(6, 1).toInt());
        else if (m_combos.contains(name))
            focusCondition(name);
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace yq
