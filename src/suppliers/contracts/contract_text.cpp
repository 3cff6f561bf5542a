#include "suppliers/contracts/contract_text.h"

#include "seams/prompt.h"
#include "seams/shell.h"
#include "session/app_context.h"
#include "transfer/file_transfer.h"
#include "util/file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace yq::contracts {

namespace {

const QString kBlankDocument = QStringLiteral("Module/空白合同.docx");

// A missing file on the server, as the transfer reports it (FTP reply 550
// and the servers' wordings of it).
bool remoteFileMissing(const QString& error)
{
    for (const char* sign : {"550", "not found", "does not exist", "no such file"})
        if (error.contains(QLatin1String(sign), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

ContractTextPlace contractTextPlace(const AppPaths& paths, const QString& site, const QString& number)
{
    ContractTextPlace p;
    const QString s = cleanFileName(site.trimmed());
    const QString n = cleanFileName(number.trimmed());
    if (s.isEmpty() || n.isEmpty())
        return p;
    p.localFolder = paths.programFile(QStringLiteral("SmPic/%1/CGContract").arg(s));
    p.localFile = p.localFolder + QStringLiteral("/") + n + QStringLiteral(".docx");
    p.legacyLocalFile = p.localFolder + QStringLiteral("/") + n + QStringLiteral(".doc");
    p.remoteFile = QStringLiteral("%1/CGContract/%2.docx").arg(s, n);
    p.legacyRemoteFile = QStringLiteral("%1/CGContract/%2.doc").arg(s, n);
    return p;
}

QString uploadRefusal(const AppContext& ctx, const QString& maker, const ContractTextPlace& place)
{
    if (ctx.install.editionMode == 1)
        return kSingleUser;
    const Session& s = ctx.session();
    if (!s.isSuperUser() && s.curUserName != maker.trimmed())
        return kNotMaker;
    if (!place.valid())
        return kNoContract;
    if (!QFileInfo::exists(place.localFile))
        return kNoLocalFile;
    if (!ctx.ftp.enabled())
        return kNoFtpHost;
    return {};
}

QString downloadRefusal(const AppContext& ctx, const ContractTextPlace& place)
{
    if (ctx.install.editionMode == 1)
        return kSingleUser;
    if (!place.valid())
        return kNoContract;
    if (!ctx.ftp.enabled())
        return kNoFtpHost;
    return {};
}

bool makeContractText(AppContext& ctx, const ContractTextPlace& place)
{
    if (!place.valid() || !QDir().mkpath(place.localFolder))
        return false;
    QString file = place.localFile;
    if (!QFileInfo::exists(file) && QFileInfo::exists(place.legacyLocalFile)) {
        file = place.legacyLocalFile;
    } else if (!QFileInfo::exists(file)) {
        QFile blank(ctx.paths().resourceFile(kBlankDocument));
        if (!blank.open(QIODevice::ReadOnly))
            return false;
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(blank.readAll()) < 0 || !out.commit())
            return false;
    }
    return ctx.shell() && ctx.shell()->open(file);
}

ContractTextTransfer::ContractTextTransfer(AppContext& ctx, QObject* parent) : QObject(parent), m_ctx(ctx) {}

void ContractTextTransfer::report(qint64 done, qint64 total)
{
    if (status)
        status(total > 0 ? QStringLiteral("正在传输 %1%").arg(done * 100 / total) : QStringLiteral("连接成功"));
}

void ContractTextTransfer::finish(bool ok)
{
    m_running = false;
    if (status)
        status({});
    emit done(ok);
}

bool ContractTextTransfer::upload(const QString& maker, const ContractTextPlace& place)
{
    const QString refusal = uploadRefusal(m_ctx, maker, place);
    if (!refusal.isEmpty()) {
        m_ctx.prompt().message(refusal, refusal == kNotMaker ? kAppTitle : kPromptCaption);
        return false;
    }
    FileTransfer* transfer = m_ctx.fileTransfer();
    if (!transfer || m_running)
        return false;
    m_running = true;
    if (status)
        status(QStringLiteral("正在发送请求。。。。"));
    FileTransferJob* job = transfer->upload(m_ctx.ftp, place.localFile, place.remoteFile);
    connect(job, &FileTransferJob::progress, this, &ContractTextTransfer::report);
    connect(job, &FileTransferJob::finished, this, [this](bool ok, const QString& error) {
        m_ctx.prompt().message(ok ? QStringLiteral("上传保存完成") : error);
        finish(ok);
    });
    return true;
}

bool ContractTextTransfer::download(const ContractTextPlace& place)
{
    const QString refusal = downloadRefusal(m_ctx, place);
    if (!refusal.isEmpty()) {
        m_ctx.prompt().message(refusal);
        return false;
    }
    if (!m_ctx.fileTransfer() || m_running || !QDir().mkpath(place.localFolder))
        return false;
    m_running = true;
    if (status)
        status(QStringLiteral("正在发送请求。。。。"));
    fetch(place, false);
    return true;
}

// The transfer replaces the local copy only once the whole file arrived, so
// a failed download keeps what the user had.
void ContractTextTransfer::fetch(const ContractTextPlace& place, bool legacy)
{
    const QString local = legacy ? place.legacyLocalFile : place.localFile;
    FileTransferJob* job =
        m_ctx.fileTransfer()->download(m_ctx.ftp, legacy ? place.legacyRemoteFile : place.remoteFile, local);
    connect(job, &FileTransferJob::progress, this, &ContractTextTransfer::report);
    connect(job, &FileTransferJob::finished, this, [this, place, legacy, local](bool ok, const QString& error) {
        if (ok) {
            if (m_ctx.shell())
                m_ctx.shell()->open(local);
            finish(true);
            return;
        }
        if (!legacy && remoteFileMissing(error)) {
            fetch(place, true);
            return;
        }
        m_ctx.prompt().message(remoteFileMissing(error) ? kRemoteMissing : error);
        finish(false);
    });
}

} // namespace yq::contracts
