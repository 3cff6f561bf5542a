#include "office/ftp/ftp_transfer.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>

namespace yq::office {

namespace {

struct Work {
    FtpBrowser& ftp;
    const TransferPlan& plan;
    TransferProgress& progress;
    const AskReplace& ask;
};

const FtpReply kCancelled{false, QStringLiteral("传输已取消"), -2};

// A name that is not taken yet: "a(1).txt", "a(2).txt" …
QString freeName(const QString& name, const std::function<bool(const QString&)>& taken)
{
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString ext = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int i = 1;; ++i) {
        const QString candidate = QStringLiteral("%1(%2)%3").arg(base).arg(i).arg(ext);
        if (!taken(candidate))
            return candidate;
    }
}

// What to do with an existing target: nullopt skips; otherwise the name and the resume offset.
struct Decision {
    bool skip = false;
    QString name;
    qint64 from = 0;
};

Decision decide(Work& w, const QString& name, qint64 existingSize, qint64 sourceSize,
                const std::function<bool(const QString&)>& taken)
{
    if (existingSize < 0)
        return {false, name, 0};
    switch (w.plan.mode) {
    case IfExists::Ask:
        return w.ask && w.ask(name) ? Decision{false, name, 0} : Decision{true, name, 0};
    case IfExists::Overwrite:
        return {false, name, 0};
    case IfExists::Resume:
        return existingSize < sourceSize ? Decision{false, name, existingSize} : Decision{true, name, 0};
    case IfExists::Skip:
        return {true, name, 0};
    case IfExists::Rename:
        return {false, freeName(name, taken), 0};
    }
    return {true, name, 0};
}

FtpReply withRetries(Work& w, const std::function<FtpReply()>& once)
{
    FtpReply r;
    for (int attempt = 0; attempt <= qMax(0, w.plan.retries); ++attempt) {
        if (w.progress.cancelled)
            return kCancelled;
        r = once();
        if (r.ok || w.progress.cancelled)
            break;
    }
    return w.progress.cancelled && !r.ok ? kCancelled : r;
}

FtpBrowser::Progress fileProgress(Work& w, qint64 base)
{
    return [&w, base](qint64 done, qint64 total) {
        w.progress.fileDone = base + done;
        if (total > 0)
            w.progress.fileTotal = base + total;
        return !w.progress.cancelled.load();
    };
}

FtpReply uploadFile(Work& w, const QString& local, const QString& folder, const QHash<QString, qint64>& existing)
{
    const auto name = cleanRemoteName(QFileInfo(local).fileName());
    if (!name)
        return {false, QStringLiteral("名称无效：") + QFileInfo(local).fileName(), -1};
    const qint64 size = QFileInfo(local).size();
    const Decision d = decide(w, *name, existing.value(*name, -1), size,
                              [&](const QString& n) { return existing.contains(n); });
    w.progress.fileIndex++;
    w.progress.setCurrent(local);
    w.progress.fileDone = 0;
    w.progress.fileTotal = size;
    if (!d.skip) {
        const FtpReply r = withRetries(w, [&] { return w.ftp.upload(local, folder, d.name, d.from, fileProgress(w, d.from)); });
        if (!r.ok)
            return r;
    }
    w.progress.allDone += size;
    return {true, {}, 0};
}

QHash<QString, qint64> remoteFiles(Work& w, const QString& folder)
{
    QHash<QString, qint64> out;
    QList<RemoteItem> items;
    if (w.ftp.list(folder, &items).ok)
        for (const RemoteItem& i : items)
            if (!i.folder)
                out.insert(i.name, i.size);
    return out;
}

FtpReply uploadFolder(Work& w, const QString& local, const QString& parent)
{
    const auto name = cleanRemoteName(QFileInfo(local).fileName());
    if (!name)
        return {false, QStringLiteral("名称无效：") + QFileInfo(local).fileName(), -1};
    w.ftp.makeFolder(parent, *name); // an existing folder is used as it is
    const QString folder = normalisePath(parent + QLatin1Char('/') + *name + QLatin1Char('/'));
    const QHash<QString, qint64> existing = remoteFiles(w, folder);
    const QDir dir(local);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name)) {
        const FtpReply r = uploadFile(w, f.absoluteFilePath(), folder, existing);
        if (!r.ok)
            return r;
    }
    for (const QFileInfo& d : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
        const FtpReply r = uploadFolder(w, d.absoluteFilePath(), folder);
        if (!r.ok)
            return r;
    }
    return {true, {}, 0};
}

FtpReply downloadFile(Work& w, const QString& folder, const RemoteItem& item, const QString& localFolder,
                      const QString& localName)
{
    const QString target = QDir(localFolder).filePath(localName);
    const QFileInfo info(target);
    const Decision d = decide(w, localName, info.exists() ? info.size() : -1, item.size,
                              [&](const QString& n) { return QFileInfo::exists(QDir(localFolder).filePath(n)); });
    w.progress.fileIndex++;
    w.progress.setCurrent(normalisePath(folder + QLatin1Char('/') + item.name));
    w.progress.fileDone = 0;
    w.progress.fileTotal = item.size;
    if (!d.skip) {
        const QString path = QDir(localFolder).filePath(d.name);
        const FtpReply r = withRetries(w, [&] { return w.ftp.download(folder, item.name, path, d.from, fileProgress(w, d.from)); });
        if (!r.ok)
            return r;
    }
    w.progress.allDone += item.size;
    return {true, {}, 0};
}

FtpReply downloadFolder(Work& w, const QString& folder, const QString& localFolder)
{
    if (!QDir().mkpath(localFolder))
        return {false, QStringLiteral("无法创建本地目录：") + localFolder, -1};
    QList<RemoteItem> items;
    const FtpReply listed = w.ftp.list(folder, &items);
    if (!listed.ok)
        return listed;
    for (const RemoteItem& i : items) {
        if (w.progress.cancelled)
            return kCancelled;
        // Listed names are cleaned, so every path stays below the chosen folder.
        const FtpReply r = i.folder ? downloadFolder(w, normalisePath(folder + QLatin1Char('/') + i.name + QLatin1Char('/')),
                                                     QDir(localFolder).filePath(i.name))
                                    : downloadFile(w, folder, i, localFolder, i.name);
        if (!r.ok)
            return r;
    }
    return {true, {}, 0};
}

} // namespace

FtpReply runTransfer(FtpBrowser& ftp, const TransferPlan& plan, TransferProgress& progress, const AskReplace& ask)
{
    Work w{ftp, plan, progress, ask};
    if (plan.upload) {
        if (plan.totalProgress) {
            qint64 total = 0;
            int count = 0;
            if (plan.folder) {
                QDirIterator it(plan.localPath, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
                while (it.hasNext()) {
                    it.next();
                    total += it.fileInfo().size();
                    ++count;
                }
            } else {
                total = QFileInfo(plan.localPath).size();
                count = 1;
            }
            progress.allTotal = total;
            progress.fileCount = count;
        }
        return plan.folder ? uploadFolder(w, plan.localPath, plan.remoteFolder)
                           : uploadFile(w, plan.localPath, plan.remoteFolder, remoteFiles(w, plan.remoteFolder));
    }
    const auto name = cleanRemoteName(plan.remoteName);
    if (!name)
        return {false, QStringLiteral("名称无效：") + plan.remoteName, -1};
    if (plan.folder)
        return downloadFolder(w, normalisePath(plan.remoteFolder + QLatin1Char('/') + *name + QLatin1Char('/')),
                              QDir(plan.localPath).filePath(*name));
    qint64 size = 0;
    ftp.fileSize(plan.remoteFolder, *name, &size);
    progress.allTotal = qMax<qint64>(size, 0);
    progress.fileCount = 1;
    const QFileInfo target(plan.localPath);
    return downloadFile(w, plan.remoteFolder, {false, *name, qMax<qint64>(size, 0)}, target.absolutePath(),
                        target.fileName());
}

} // namespace yq::office
