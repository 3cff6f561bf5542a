#include "materials/receipts/receipt_scans.h"

#include "seams/app_paths.h"
#include "seams/file_chooser.h"
#include "seams/prompt.h"
#include "seams/shell.h"
#include "session/app_context.h"
#include "transfer/ftp_transfers.h"
#include "util/file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace yq::receipts {

namespace {

const QString kScanKind = QStringLiteral("Rk");

const QString kNoScanFolder = QStringLiteral("扫描件文件夹无法建立，请检查工地名称和程序文件夹的写入权限！");

// What every entry does first: the site's local folders made, then a note
// shown. nullopt (told) when either fails.
std::optional<ScanPlace> scanPlaceOf(AppContext& ctx, const ScanNote& note)
{
    const ScanPlace place = receiptScanPlace(ctx.paths(), note.site, note.number);
    if (place.localFolder.isEmpty() || !QDir().mkpath(place.localFolder)) {
        ctx.prompt().message(kNoScanFolder);
        return std::nullopt;
    }
    if (note.number.trimmed().isEmpty()) {
        ctx.prompt().message(kNoNoteForScan);
        return std::nullopt;
    }
    return place;
}

} // namespace

ScanPlace receiptScanPlace(const AppPaths& paths, const QString& site, const QString& number)
{
    ScanPlace p;
    const QDir root(paths.programFile(QStringLiteral("SmPic")));
    const QString cleanSite = cleanFileName(site.trimmed());
    if (site.trimmed().isEmpty())
        p.localFolder = root.filePath(kScanKind);
    else if (!cleanSite.isEmpty())
        p.localFolder = root.filePath(cleanSite + QLatin1Char('/') + kScanKind);
    const QString file = cleanFileName(number.trimmed() + QStringLiteral(".jpg"));
    if (p.localFolder.isEmpty() || number.trimmed().isEmpty() || file.isEmpty())
        return p;
    p.localFile = QDir(p.localFolder).filePath(file);
    if (!cleanSite.isEmpty())
        p.remoteFile = cleanSite + QLatin1Char('/') + kScanKind + QLatin1Char('/') + file;
    return p;
}

bool copyScanFile(const QString& chosen, const QString& localFile, QString* error)
{
    QFile in(chosen);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("无法读取所选文件：") + in.errorString();
        return false;
    }
    QSaveFile out(localFile);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("无法写入扫描件：") + out.errorString();
        return false;
    }
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            break;
        if (out.write(chunk) != chunk.size())
            break;
    }
    if (in.error() != QFileDevice::NoError || !out.commit()) {
        out.cancelWriting();
        *error = QStringLiteral("扫描件保存失败：") +
                 (in.error() != QFileDevice::NoError ? in.errorString() : out.errorString());
        return false;
    }
    return true;
}

FileTransferJob* storeReceiptScan(AppContext& ctx, const ScanNote& note, QWidget* parent)
{
    const auto found = scanPlaceOf(ctx, note);
    if (!found)
        return nullptr;
    const ScanPlace& place = *found;
    if (!note.stored) {
        ctx.prompt().message(kUnsavedScan);
        return nullptr;
    }
    if (place.localFile.isEmpty()) {
        ctx.prompt().message(kNoScanFolder);
        return nullptr;
    }
    FileChooser* chooser = ctx.fileChooser();
    const QString chosen = chooser ? chooser->openFile(parent, QString(), QString(), kScanFilter) : QString();
    if (chosen.isEmpty())
        return nullptr;
    if (QFile::exists(place.localFile) && !ctx.prompt().ask(kReplaceScan))
        return nullptr;
    QString error;
    if (!copyScanFile(chosen, place.localFile, &error)) {
        ctx.prompt().message(error);
        return nullptr;
    }
    // Only the maker or the super-user replaces the copy every computer fetches.
    const bool mayUpload = ctx.session().isSuperUser() || ctx.session().curUserName == note.maker.trimmed();
    if (!mayUpload || !ctx.ftp.enabled() || !ctx.fileTransfer() || place.remoteFile.isEmpty())
        return nullptr;
    return FtpPut(*ctx.fileTransfer(), ctx.prompt(), ctx.ftp, place.localFile, place.remoteFile);
}

FileTransferJob* viewReceiptScan(AppContext& ctx, const ScanNote& note)
{
    const auto found = scanPlaceOf(ctx, note);
    if (!found)
        return nullptr;
    const ScanPlace& place = *found;
    if (place.localFile.isEmpty())
        return nullptr;
    // The local copy stands for the server's: the server is asked only without one.
    if (QFile::exists(place.localFile)) {
        if (ctx.shell())
            ctx.shell()->open(place.localFile);
        return nullptr;
    }
    if (!ctx.ftp.enabled()) {
        ctx.prompt().message(kNoFtpForScan);
        return nullptr;
    }
    if (!ctx.fileTransfer() || !ctx.shell() || place.remoteFile.isEmpty())
        return nullptr;
    return FtpGet(*ctx.fileTransfer(), ctx.prompt(), *ctx.shell(), ctx.ftp, place.remoteFile, place.localFile);
}

} // namespace yq::receipts
