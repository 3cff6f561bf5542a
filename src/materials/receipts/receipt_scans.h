#pragma once

#include <QString>

class QWidget;

namespace yq {
class AppContext;
class AppPaths;
class FileTransferJob;
}

namespace yq::receipts {

inline const QString kNoNoteForScan = QStringLiteral("请添加或查询入库单后在使用该功能！");
inline const QString kUnsavedScan = QStringLiteral("您新增的单据还没有保存，请保存单据后，再上传附件！");
inline const QString kReplaceScan = QStringLiteral("对应的文件已经存在，是否用该文件替换");
inline const QString kNoFtpForScan = QStringLiteral("ftp主机信息未设置无法从服务器下载扫描件请检查！");
inline const QString kScanFilter =
    QStringLiteral("(*.jpg,*.png,*.jpeg,*.bmp,*.gif) (*.jpg *.png *.jpeg *.bmp *.gif);;All files(*.*)");

// Where a note's scanned paper lies: <program>/SmPic/<site>/Rk/<number>.jpg
// here and <site>/Rk/<number>.jpg on the company's server, site and number
// cleaned before they become paths. Without a site the folder is SmPic/Rk.
struct ScanPlace {
    QString localFolder; // empty: the site cannot be a folder name
    QString localFile;   // empty also when the number cannot be a file name
    QString remoteFile;
};
ScanPlace receiptScanPlace(const AppPaths& paths, const QString& site, const QString& number);

// Copies the chosen file byte for byte into the scan's place: written to a
// temporary file beside it and renamed over the old scan only once the whole
// copy is there, so a failed copy keeps the old one. The error for the user.
bool copyScanFile(const QString& chosen, const QString& localFile, QString* error);

// The note the window shows, as the scan entries see it.
struct ScanNote {
    QString number; // Txt(0)
    QString site;   // Cmb(0)
    QString maker;  // Txt(4)
    bool stored = false; // the shown number is a saved note loaded or just saved
};

// "保存扫描件": asks for the picture, keeps it here and, for the note's maker
// or the super-user with a server set, sends it to the server. Refused for a
// note not yet saved: the shown number may still go to another note. The
// upload's job when one was started.
FileTransferJob* storeReceiptScan(AppContext& ctx, const ScanNote& note, QWidget* parent = nullptr);

// "查看扫描件": opens the local copy, else fetches it from the server and
// opens it. The download's job when one was started.
FileTransferJob* viewReceiptScan(AppContext& ctx, const ScanNote& note);

} // namespace yq::receipts
