#include "office/office_windows.h"

#include "office/attachments/attachment_centre_window.h"
#include "office/files/file_find_window.h"
#include "office/files/folder_window.h"
#include "office/files/library_window.h"
#include "office/ftp/ftp_settings_window.h"
#include "office/ftp/public_ftp_window.h"
#include "office/notices/news_window.h"
#include "office/notices/notice_reader_window.h"
#include "office/workflow/workflow_window.h"
#include "ui/window_registry.h"

#include <QSettings>

namespace yq::office {

void registerOfficeWindows(WindowRegistry& registry)
{
    using R = NoticeReaderWindow::Kind;
    registry.add(QStringLiteral("FrmNews"),
                 [](AppContext& ctx, const WindowArgs&, QWidget* parent) { return new NewsWindow(ctx, parent); });
    registry.add(QStringLiteral("FrmNewsShow2"), [](AppContext& ctx, const WindowArgs&, QWidget* parent) {
        return new NoticeReaderWindow(ctx, R::History, parent);
    });
    registry.add(QStringLiteral("FrmNewsShow"), [](AppContext& ctx, const WindowArgs&, QWidget* parent) {
        return new NoticeReaderWindow(ctx, R::Unread, parent);
    });
    registry.add(QStringLiteral("FrmFTP"),
                 [](AppContext& ctx, const WindowArgs&, QWidget* parent) { return new FtpSettingsWindow(ctx, parent); });
    registry.add(QStringLiteral("FrmFileSz"),
                 [](AppContext& ctx, const WindowArgs&, QWidget* parent) { return new FolderWindow(ctx, parent); });
    registry.add(QStringLiteral("FrmFileGl"),
                 [](AppContext& ctx, const WindowArgs&, QWidget* parent) { return new LibraryWindow(ctx, parent); });
    registry.add(QStringLiteral("FrmFilefind"), [](AppContext& ctx, const WindowArgs& args, QWidget* parent) {
        return new FileFindWindow(ctx, args, parent);
    });
    registry.add(QStringLiteral("FrmFjZx"), [](AppContext& ctx, const WindowArgs&, QWidget* parent) {
        return new AttachmentCentreWindow(ctx, parent);
    });
    registry.add(QStringLiteral("FrmOA"),
                 [](AppContext& ctx, const WindowArgs&, QWidget* parent) { return new WorkflowWindow(ctx, parent); });
}

void registerPublicFtpWindow(WindowRegistry& registry, const PublicDataAccount& account)
{
    registry.add(QStringLiteral("frmFtpZL"), [account](AppContext& ctx, const WindowArgs&, QWidget* parent) {
        return new PublicFtpWindow(ctx, account,
                                   std::make_unique<QSettings>(QStringLiteral("EaseWe"), QStringLiteral("EaseWe")), parent);
    });
}

} // namespace yq::office
