#include "office/ftp/public_ftp_window.h"

#include "seams/file_chooser.h"
#include "seams/modal_runner.h"
#include "seams/prompt.h"
#include "seams/secret_box.h"
#include "session/app_context.h"
#include "ui/screen_fit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

namespace yq::office {

namespace {

const QString kFetching = QStringLiteral("正在获取......");
const QString kBusy = QStringLiteral("正在处理......");
const QString kUp = QStringLiteral("......");
constexpr int KindRole = Qt::UserRole;
constexpr int NameRole = Qt::UserRole + 1;

} // namespace

PublicFtpWindow::PublicFtpWindow(AppContext& ctx, PublicDataAccount account, std::unique_ptr<QSettings> store,
                                 QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_account(std::move(account)), m_store(std::move(store))
{
    setObjectName(QStringLiteral("frmFtpZL"));
    setWindowTitle(QStringLiteral("公共资料管理"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* hint = new QLabel(QStringLiteral("文件列表：鼠标双击列表中【......】返回上一层目录"), this);
    hint->setObjectName(QStringLiteral("Label5"));
    m_dir = new QLineEdit(QStringLiteral("/"), this);
    m_dir->setObjectName(QStringLiteral("txtCurrentDir"));
    m_dir->setEnabled(false);
    m_quit = new QPushButton(QStringLiteral("退出"), this);
    m_quit->setObjectName(QStringLiteral("Cmd"));
    top->addWidget(hint);
    top->addWidget(m_dir, 1);
    top->addWidget(m_quit);
    outer->addLayout(top);

    auto* middle = new QHBoxLayout;
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstServerFiles"));
    m_list->setStyleSheet(QStringLiteral("QListWidget::item { height: 22px; }"));
    middle->addWidget(m_list, 1);
    auto* commands = new QGridLayout;
    m_retries = new QComboBox(this);
    m_retries->setObjectName(QStringLiteral("cbRetryTimes"));
    for (int i = 0; i <= 5; ++i)
        m_retries->addItem(QString::number(i));
    m_retries->setCurrentIndex(5);
    commands->addWidget(m_retries, 0, 0);
    auto* ifLabel = new QLabel(QStringLiteral("如果存在同名文件,"), this);
    ifLabel->setObjectName(QStringLiteral("Label1"));
    commands->addWidget(ifLabel, 1, 0, 1, 3);
    m_ifExists = new QComboBox(this);
    m_ifExists->setObjectName(QStringLiteral("cbReplaceIndex"));
    m_ifExists->addItems({QStringLiteral("---显示 [文件替换确认] 对话框---"), QStringLiteral("1:覆盖"), QStringLiteral("2:续传"),
                          QStringLiteral("3:跳过"), QStringLiteral("4:重命名")});
    commands->addWidget(m_ifExists, 2, 0, 1, 3);
    const std::pair<const char*, const char*> buttons[] = {
        {"btnUpLoad", "上传"},     {"btnUploadFolder", "上传目录"}, {"btnCancel", "取消"},
        {"btnDownLoad", "下载"},   {"btnCreateDir", "创建目录"},    {"btnRemoveDir", "删除目录"},
        {"btnDelete", "删除文件"}, {"btnFileInfo", "文件大小"},     {"btnRename", "重命名"}};
    QList<QPushButton*> made;
    for (int i = 0; i < 9; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(buttons[i].second), this);
        b->setObjectName(QString::fromLatin1(buttons[i].first));
        commands->addWidget(b, 3 + i / 3, i % 3);
        made << b;
    }
    m_cancel = made[2];
    m_commands = {made[0], made[1], made[3], made[4], made[5], made[6], made[7], made[8]};
    commands->setRowStretch(6, 1);
    middle->addLayout(commands);
    outer->addLayout(middle, 1);

    auto* red = new QLabel(QStringLiteral("鼠标双击列表中的文件夹进入下一层目录或文件"), this);
    red->setObjectName(QStringLiteral("Label6"));
    red->setStyleSheet(QStringLiteral("color: red;"));
    outer->addWidget(red);
    auto* status = new QGridLayout;
    m_queue = new QLabel(QStringLiteral("队列:"), this);
    m_queue->setObjectName(QStringLiteral("lblQueue"));
    m_speed = new QLabel(QStringLiteral("速度:"), this);
    m_speed->setObjectName(QStringLiteral("lblSpeed"));
    m_total = new QCheckBox(QStringLiteral("显示整体进度"), this);
    m_total->setObjectName(QStringLiteral("chkShowTotalProgress"));
    m_file = new QLabel(this);
    m_file->setObjectName(QStringLiteral("lblTransferringFile"));
    m_fileProgress = new QLabel(QStringLiteral("进度:"), this);
    m_fileProgress->setObjectName(QStringLiteral("lblProgress"));
    m_fileTime = new QLabel(QStringLiteral("剩余时间:"), this);
    m_fileTime->setObjectName(QStringLiteral("lblLeftTime"));
    m_totalProgress = new QLabel(QStringLiteral("进度:"), this);
    m_totalProgress->setObjectName(QStringLiteral("lblProgressTotal"));
    m_totalTime = new QLabel(QStringLiteral("剩余时间:"), this);
    m_totalTime->setObjectName(QStringLiteral("lblLeftTimeTotal"));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("ProgressBar"));
    m_totalBar = new QProgressBar(this);
    m_totalBar->setObjectName(QStringLiteral("ProgressBarTotal"));
    status->addWidget(m_queue, 0, 0);
    status->addWidget(m_speed, 0, 1);
    status->addWidget(m_total, 0, 2);
    status->addWidget(m_file, 1, 0, 1, 4);
    status->addWidget(new QLabel(QStringLiteral("当前:"), this), 2, 0);
    status->addWidget(m_fileProgress, 2, 1);
    status->addWidget(m_fileTime, 2, 2);
    status->addWidget(m_bar, 2, 3);
    status->addWidget(new QLabel(QStringLiteral("总体:"), this), 3, 0);
    status->addWidget(m_totalProgress, 3, 1);
    status->addWidget(m_totalTime, 3, 2);
    status->addWidget(m_totalBar, 3, 3);
    status->setColumnStretch(3, 1);
    outer->addLayout(status);

    m_poll = new QTimer(this);
    m_poll->setInterval(200);
    connect(m_poll, &QTimer::timeout, this, &PublicFtpWindow::showProgress);
    connect(m_quit, &QPushButton::clicked, this, &QDialog::close);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { activate(m_list->row(item)); });
    connect(made[0], &QPushButton::clicked, this, [this] { upload(false); });
    connect(made[1], &QPushButton::clicked, this, [this] { upload(true); });
    connect(made[2], &QPushButton::clicked, this, &PublicFtpWindow::cancel);
    connect(made[3], &QPushButton::clicked, this, &PublicFtpWindow::download);
    connect(made[4], &QPushButton::clicked, this, &PublicFtpWindow::createFolder);
    connect(made[5], &QPushButton::clicked, this, &PublicFtpWindow::removeFolder);
    connect(made[6], &QPushButton::clicked, this, &PublicFtpWindow::deleteFile);
    connect(made[7], &QPushButton::clicked, this, &PublicFtpWindow::fileInfo);
    connect(made[8], &QPushButton::clicked, this, &PublicFtpWindow::renameEntry);
    connect(m_total, &QCheckBox::clicked, this, &PublicFtpWindow::applySettings);

    SecretBox box(SecretBox::defaultKeyFile());
    m_values = PublicFtpStore::read(*m_store, box);
    m_total->setChecked(m_values.totalProgress);
    m_server = {m_values.server, m_values.port.toInt(), m_values.anonymous ? QString() : m_values.user,
                m_values.password, m_values.passive};
    lock(true);
    m_cancel->setEnabled(false);
    m_quit->setEnabled(true);
    fitToScreen(this, {1000, 680});
    connectServer();
}

PublicFtpWindow::~PublicFtpWindow()
{
    // A transfer still running stops; its worker holds its own progress.
    if (m_progress)
        m_progress->cancelled = true;
}

QString PublicFtpWindow::currentDir() const
{
    return m_dir->text();
}

void PublicFtpWindow::say(const QString& text)
{
    m_ctx.prompt().message(text, kAppTitle, Prompt::Icon::None);
}

QString PublicFtpWindow::ask(const QString& label)
{
    QInputDialog box(this);
    box.setObjectName(QStringLiteral("InputBox"));
    box.setWindowTitle(kAppTitle);
    box.setLabelText(label);
    if (m_ctx.modalRunner().run(box) != QDialog::Accepted)
        return {};
    return box.textValue().trimmed();
}

void PublicFtpWindow::applySettings()
{
    // What the next opening reads: the directory server's host and the public-data account.
    PublicFtpStore next = m_values;
    next.server = directoryHost(m_ctx.connConfig.mainDb.server);
    next.user = m_account.user;
    next.password = m_account.password;
    next.totalProgress = m_total->isChecked();
    SecretBox box(SecretBox::defaultKeyFile());
    next.write(*m_store, box);
}

void PublicFtpWindow::lock(bool locked)
{
    m_list->setEnabled(!locked);
    for (QPushButton* b : std::as_const(m_commands))
        b->setEnabled(!locked);
    m_quit->setEnabled(!locked);
    m_cancel->setEnabled(locked);
}

void PublicFtpWindow::connectServer()
{
    applySettings();
    const FtpReply r = FtpBrowser(m_server).connect();
    if (!r.ok) {
        say(r.error);
        return;
    }
    m_connected = true;
    lock(false);
    refreshList(QStringLiteral("/"));
}

void PublicFtpWindow::refreshList(const QString& path)
{
    if (!m_connected) {
        connectServer();
        return;
    }
    if (m_busy) {
        m_list->addItem(kBusy);
        m_list->item(m_list->count() - 1)->setData(KindRole, Placeholder);
        return;
    }
    const QString folder = normalisePath(path.isEmpty() ? m_dir->text() : path);
    m_list->clear();
    m_list->addItem(kFetching);
    m_list->item(0)->setData(KindRole, Placeholder);
    lock(true);
    m_cancel->setEnabled(false);
    QList<RemoteItem> items;
    const FtpReply r = FtpBrowser(m_server).list(folder, &items);
    lock(false);
    if (!r.ok) {
        // The folder shown stays the one that was listed last.
        say(r.error);
        return;
    }
    m_dir->setText(folder);
    m_list->clear();
    std::sort(items.begin(), items.end(), [](const RemoteItem& a, const RemoteItem& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    for (const RemoteItem& i : items) {
        auto* row = new QListWidgetItem(i.folder ? i.name : i.name + QStringLiteral("   <") + sizeText(double(i.size)) + QLatin1Char('>'),
                                        m_list);
        row->setData(KindRole, i.folder ? Folder : File);
        row->setData(NameRole, i.name);
    }
    if (folder != QStringLiteral("/")) {
        auto* up = new QListWidgetItem(kUp);
        up->setData(KindRole, Up);
        m_list->insertItem(0, up);
    }
}

std::pair<PublicFtpWindow::Kind, QString> PublicFtpWindow::selected() const
{
    const QListWidgetItem* item = m_list->currentItem();
    if (!item)
        return {Placeholder, {}};
    return {Kind(item->data(KindRole).toInt()), item->data(NameRole).toString()};
}

void PublicFtpWindow::activate(int row)
{
    if (m_busy || row < 0 || row >= m_list->count())
        return;
    m_list->setCurrentRow(row);
    const auto [kind, name] = selected();
    if (kind == File) {
        download();
        return;
    }
    if (kind == Placeholder)
        return;
    refreshList(kind == Up ? parentFolder(m_dir->text()) : m_dir->text() + QLatin1Char('/') + name + QLatin1Char('/'));
}

void PublicFtpWindow::upload(bool folder)
{
    FileChooser* chooser = m_ctx.fileChooser();
    if (!chooser)
        return;
    const QString path = folder ? chooser->folder(this, QStringLiteral("上传目录"), {})
                                : chooser->openFile(this, QStringLiteral("上传"), {}, QStringLiteral("All files(*.*)"));
    if (path.isEmpty())
        return;
    if (path.size() <= 3) {
        say(QStringLiteral("请选择要上传的文件或目录"));
        return;
    }
    applySettings();
    TransferPlan plan;
    plan.upload = true;
    plan.folder = folder;
    plan.localPath = path;
    plan.remoteFolder = m_dir->text();
    runTransfer(plan);
}

void PublicFtpWindow::download()
{
    const auto [kind, name] = selected();
    if (kind != File && kind != Folder) {
        say(QStringLiteral("请选择要下载的文件或目录."));
        return;
    }
    FileChooser* chooser = m_ctx.fileChooser();
    if (!chooser)
        return;
    const QString path = kind == Folder ? chooser->folder(this, QStringLiteral("下载"), {})
                                        : chooser->saveFile(this, QStringLiteral("下载"), name, QStringLiteral("All files(*.*)"));
    if (path.isEmpty())
        return;
    applySettings();
    TransferPlan plan;
    plan.upload = false;
    plan.folder = kind == Folder;
    plan.localPath = path;
    plan.remoteFolder = m_dir->text();
    plan.remoteName = name;
    runTransfer(plan);
}

void PublicFtpWindow::runTransfer(const TransferPlan& given)
{
    TransferPlan plan = given;
    plan.mode = IfExists(m_ifExists->currentIndex());
    plan.retries = m_retries->currentText().toInt();
    plan.totalProgress = m_total->isChecked();
    lock(true);
    m_busy = true;
    m_progress = std::make_shared<TransferProgress>();
    m_started = QDateTime::currentMSecsSinceEpoch();
    m_poll->start();
    const std::shared_ptr<TransferProgress> progress = m_progress;
    const FtpServer server = m_server;
    QPointer<PublicFtpWindow> self(this);
    // The existing-file question is asked on the user's thread while the worker waits.
    AskReplace askUser = [self, progress](const QString& file) {
        bool yes = false;
        QMetaObject::invokeMethod(
            self.data(), [&] { yes = self && self->m_ctx.prompt().ask(QStringLiteral("文件已存在：") + file + QStringLiteral("，是否覆盖？"), kAppTitle); },
            Qt::BlockingQueuedConnection);
        return yes;
    };
    QThreadPool::globalInstance()->start([=] {
        FtpBrowser ftp(server);
        const FtpReply r = office::runTransfer(ftp, plan, *progress, askUser);
        QMetaObject::invokeMethod(self.data(), [self, r, upload = plan.upload] {
            if (!self)
                return;
            self->m_busy = false;
            self->m_poll->stop();
            self->showProgress();
            self->lock(false);
            if (!r.ok) {
                self->say(r.error + QStringLiteral("(") + QString::number(r.code) + QStringLiteral(")"));
                return;
            }
            self->say(QStringLiteral("完成!"));
            if (upload)
                self->refreshList({});
        });
    });
}

void PublicFtpWindow::showProgress()
{
    if (!m_progress)
        return;
    const TransferProgress& p = *m_progress;
    const double seconds = qMax<qint64>(1, QDateTime::currentMSecsSinceEpoch() - m_started) / 1000.0;
    const qint64 done = p.allDone + p.fileDone;
    const qint64 rate = qint64(done / seconds);
    const auto percent = [](qint64 d, qint64 t) { return t > 0 ? int(qMin<qint64>(100, d * 100 / t)) : 0; };
    const auto left = [rate](qint64 d, qint64 t) { return rate > 0 ? (t - d) / rate : 0; };
    m_queue->setText(QStringLiteral("%1/%2").arg(p.fileIndex.load()).arg(p.fileCount.load()));
    m_speed->setText(sizeText(double(rate)) + QStringLiteral("/s"));
    m_file->setText(p.current());
    m_fileProgress->setText(QStringLiteral("%1%(%2/%3)").arg(percent(p.fileDone, p.fileTotal))
                                .arg(sizeText(double(p.fileDone)), sizeText(double(p.fileTotal))));
    m_fileTime->setText(QStringLiteral("剩余时间: ") + timeText(left(p.fileDone, p.fileTotal))
                        + QStringLiteral("    已用时间: ") + timeText(qint64(seconds)));
    m_bar->setValue(percent(p.fileDone, p.fileTotal));
    m_totalProgress->setText(QStringLiteral("%1%(%2/%3)").arg(percent(done, p.allTotal))
                                 .arg(sizeText(double(done)), sizeText(double(p.allTotal))));
    m_totalTime->setText(QStringLiteral("剩余时间: ") + timeText(left(done, p.allTotal))
                         + QStringLiteral("    已用时间: ") + timeText(qint64(seconds)));
    m_totalBar->setValue(percent(done, p.allTotal));
}

void PublicFtpWindow::cancel()
{
    if (m_progress)
        m_progress->cancelled = true;
}

void PublicFtpWindow::createFolder()
{
    applySettings();
    const QString name = ask(QStringLiteral("Please input folder name"));
    if (name.isEmpty())
        return;
    if (!cleanRemoteName(name)) {
        say(QStringLiteral("名称无效：") + name);
        return;
    }
    FtpBrowser ftp(m_server);
    QList<RemoteItem> items;
    ftp.list(m_dir->text(), &items);
    for (const RemoteItem& i : items)
        if (i.folder && i.name == name) {
            say(QStringLiteral("目录已存在"));
            return;
        }
    const FtpReply r = ftp.makeFolder(m_dir->text(), name);
    if (!r.ok) {
        say(r.error);
        return;
    }
    say(QStringLiteral("完成"));
    refreshList({});
}

void PublicFtpWindow::removeFolder()
{
    applySettings();
    const auto [kind, name] = selected();
    if (kind == File) {
        say(QStringLiteral("删除文件请点击'删除文件'按钮!"));
        return;
    }
    if (kind != Folder) {
        say(QStringLiteral("请选择要删除的目录."));
        return;
    }
    lock(true);
    m_cancel->setEnabled(false);
    const FtpReply r = FtpBrowser(m_server).removeFolder(m_dir->text(), name);
    lock(false);
    if (!r.ok) {
        say(r.error);
        return;
    }
    say(QStringLiteral("完成"));
    refreshList({});
}

void PublicFtpWindow::deleteFile()
{
    applySettings();
    const auto [kind, name] = selected();
    if (kind == Folder) {
        say(QStringLiteral("请点击[删除目录]按钮删除文件夹"));
        return;
    }
    if (kind != File) {
        say(QStringLiteral("请选择文件!"));
        return;
    }
    const FtpReply r = FtpBrowser(m_server).deleteFile(m_dir->text(), name);
    if (!r.ok) {
        say(r.error);
        return;
    }
    say(QStringLiteral("完成"));
    refreshList({});
}

void PublicFtpWindow::fileInfo()
{
    applySettings();
    const auto [kind, name] = selected();
    if (kind != File) {
        say(QStringLiteral("请选择文件名称."));
        return;
    }
    QPushButton* button = m_commands[6];
    button->setEnabled(false);
    qint64 size = -1;
    const FtpReply r = FtpBrowser(m_server).fileSize(m_dir->text(), name, &size);
    if (r.ok && size >= 0)
        say(QStringLiteral("<文件名称>:    ") + name + QStringLiteral("\r\n<文件大小>:    ") + sizeText(double(size)));
    else if (r.code == 550 || (r.ok && size < 0))
        say(name + QStringLiteral(" 不存在!"));
    else
        say(r.error);
    button->setEnabled(true);
}

void PublicFtpWindow::renameEntry()
{
    applySettings();
    const auto [kind, name] = selected();
    if (kind != File && kind != Folder) {
        say(QStringLiteral("请选择要重命名的文件."));
        return;
    }
    const QString to = ask(QStringLiteral("请输入新文件名!"));
    if (to.isEmpty() || to == name)
        return;
    if (!cleanRemoteName(to)) {
        say(QStringLiteral("名称无效：") + to);
        return;
    }
    const FtpReply r = FtpBrowser(m_server).rename(m_dir->text(), name, to);
    if (!r.ok) {
        say(r.error);
        return;
    }
    say(QStringLiteral("完成"));
    refreshList({});
}

void PublicFtpWindow::closeEvent(QCloseEvent* event)
{
    if (m_busy) {
        say(QStringLiteral("正在传输文件,请先取消后再关闭窗口!"));
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace yq::office
