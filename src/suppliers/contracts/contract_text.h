#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace yq {

class AppContext;
class AppPaths;
class Shell;

namespace contracts {

// Where a contract's text document lives: <program>/SmPic/<site>/CGContract/
// <number>.docx on this computer and <site>/CGContract/<number>.docx on the
// company's server (older installations kept "<number>.doc"). Site and
// number are cleaned before they become paths; empty when either is unusable.
struct ContractTextPlace {
    QString localFolder;
    QString localFile;
    QString remoteFile;
    QString legacyLocalFile;
    QString legacyRemoteFile;
    bool valid() const { return !localFile.isEmpty(); }
};
ContractTextPlace contractTextPlace(const AppPaths& paths, const QString& site, const QString& number);

inline const QString kNoContract = QStringLiteral("请添加或查询合同后在使用该功能！");
inline const QString kSingleUser = QStringLiteral("单机版不提供此功能！");
inline const QString kNotMaker = QStringLiteral("必须是合同填写人或超级用户才可使用该功能！");
inline const QString kNoLocalFile = QStringLiteral("本地文件不存在，请点击本地合同文本(新建)后再上传！");
inline const QString kNoFtpHost = QStringLiteral("ftp主机信息未设置请检查！");
inline const QString kRemoteMissing = QStringLiteral("服务器上该合同文件不存在，请联系改合同填写人重新上传！");

// The first guard an upload or a download fails, in the order users meet
// them; empty when it may go on.
QString uploadRefusal(const AppContext& ctx, const QString& maker, const ContractTextPlace& place);
QString downloadRefusal(const AppContext& ctx, const ContractTextPlace& place);

// "本地合同文本": creates the document from the blank one when it does not
// exist, then opens it through the shell. False when it could not be made.
bool makeContractText(AppContext& ctx, const ContractTextPlace& place);

// Runs a transfer off the user-interface thread; `status` receives the
// progress captions ("" when the transfer has ended), `done` the outcome
// after the user was told.
class ContractTextTransfer : public QObject {
    Q_OBJECT
public:
    ContractTextTransfer(AppContext& ctx, QObject* parent = nullptr);
    std::function<void(const QString& caption)> status;

    // Both start nothing and return false when a guard refuses (told).
    bool upload(const QString& maker, const ContractTextPlace& place);
    bool download(const ContractTextPlace& place);
    bool running() const { return m_running; }

signals:
    void done(bool ok);

private:
    void fetch(const ContractTextPlace& place, bool legacy);
    void report(qint64 done, qint64 total);
    void finish(bool ok);

    AppContext& m_ctx;
    bool m_running = false;
};

} // namespace contracts
} // namespace yq
