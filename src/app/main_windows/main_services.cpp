#include "app/main_windows/main_services.h"

#include "db/db.h"
#include "print/work_table.h"
#include "seams/modal_runner.h"
#include "session/app_context.h"
#include "ui/window_sweep.h"

#include <QDialog>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace yq {

bool signInAgain(AppContext& ctx, const MainWindowServices& services, SignInDialog::Mode mode, QWidget* parent,
                 int* style, int* displayDp)
{
    SignInDialog dialog(ctx, mode, services.signInActions, parent);
    if (mode == SignInDialog::Mode::Unlock)
        dialog.presetUser(ctx.session().curUserId + QStringLiteral("  ") + ctx.session().curUserName);
    if (ctx.modalRunner().run(dialog) != QDialog::Accepted)
        return false;
    if (style)
        *style = dialog.style();
    if (displayDp)
        *displayDp = dialog.displayDp();
    return true;
}

void endRun(AppContext& ctx, const MainWindowServices& services)
{
    DropWorkObjects(ctx.db(), ctx.session());
    // The sweep ends the program itself when a window stays open.
    if (UnloadAllForms(false, services.endProgram) && services.endProgram)
        services.endProgram();
}

QString companyCaption(Db& db)
{
    const QVariant v = db.lastValue(QStringLiteral("select 分包商名称 from 分包商 where 移动端显示标志 = 1 order by 编号"));
    const QString name = isNothing(v) ? QString() : v.toString().trimmed();
    return name.isEmpty() ? QStringLiteral("砚桥云工程项目数字化管理平台") : name;
}

bool showHelp(AppContext& ctx, QWidget* parent)
{
    const QString file = ctx.paths().resourceFile(QStringLiteral("help/kolvahelp.html"));
    if (!QFileInfo(file).isFile())
        return false;
    QDialog help(parent);
    help.setObjectName(QStringLiteral("Help"));
    help.setWindowTitle(QStringLiteral("帮助"));
    auto* browser = new QTextBrowser(&help);
    browser->setOpenExternalLinks(true);
    browser->setSource(QUrl::fromLocalFile(file));
    auto* layout = new QVBoxLayout(&help);
    layout->addWidget(browser);
    help.resize(820, 640);
    ctx.modalRunner().run(help);
    return true;
}

} // namespace yq
