#include "app/info_windows.h"

#include "seams/shell.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace yq {

namespace {

const QString kProductTitle = QStringLiteral("砚桥云工程项目数字化管理平台");

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

SplashWindow::SplashWindow(const QString& picture, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("封面"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image3"));
    image->setAlignment(Qt::AlignCenter);
    image->setScaledContents(true);
    const QPixmap pix(picture);
    if (!pix.isNull())
        image->setPixmap(pix);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(image);
    if (QScreen* s = QGuiApplication::primaryScreen())
        setGeometry(s->geometry());
}

LoadingWindow::LoadingWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("加载"));
    setWindowTitle(QStringLiteral("系统初始化.........."));
    auto* label = new QLabel(QStringLiteral("正在进行系统初始化，请稍候......"), this);
    label->setObjectName(QStringLiteral("Label1"));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    m_bar->setRange(0, 1000);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_bar);
    resize(420, 90);
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect g = s->availableGeometry();
        move(g.x() + (g.width() - width()) / 2, g.y() + int((g.height() - height()) * 0.38));
    }
}

void LoadingWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_started) {
        m_started = true;
        QTimer::singleShot(0, this, [this] { run(); });
    }
}

void LoadingWindow::run()
{
    m_bar->setValue(0);
    m_bar->setVisible(true);
    for (int i = 0; i <= 1000; i += 5) {
        m_bar->setValue(i);
        QApplication::processEvents();
    }
    m_bar->setVisible(false);
    m_bar->setValue(0);
    accept();
}

AboutWindow::AboutWindow(const QStringList& lines, const QStringList& pages, const QString& home, Shell* shell,
                         QWidget* parent)
    : QDialog(parent), m_shell(shell), m_home(home)
{
    setObjectName(QStringLiteral("关于"));
    setWindowTitle(QStringLiteral("关于"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(kProductTitle, this);
    title->setObjectName(QStringLiteral("lblProductName(0)"));
    auto* motto = new QLabel(QStringLiteral("---智慧项目 数字工地"), this);
    motto->setObjectName(QStringLiteral("lblProductName(1)"));
    layout->addWidget(title);
    layout->addWidget(motto);
    for (int i = 0; i < lines.size() && i < 17; ++i) {
        auto* l = new QLabel(lines[i], this);
        l->setObjectName(QStringLiteral("lblCompany(%1)").arg(i));
        if (shell && !home.isEmpty()) {
            l->setCursor(Qt::PointingHandCursor);
            l->setTextInteractionFlags(Qt::NoTextInteraction);
            l->installEventFilter(this);
        }
        layout->addWidget(l);
    }
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* b = button(this, QStringLiteral("cmd(%1)").arg(i), i == 0 ? QStringLiteral("官方网站") : QStringLiteral("在线购买"));
        const QString page = pages.value(i);
        b->setEnabled(shell && !page.isEmpty());
        connect(b, &QPushButton::clicked, this, [shell, page] { shell->open(page); });
        buttons->addWidget(b);
    }
    auto* close = button(this, QStringLiteral("cmd(2)"), QStringLiteral("确定"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

void AboutWindow::keyPressEvent(QKeyEvent* event)
{
    Q_UNUSED(event);
    accept();
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QLabel*>(watched) && m_shell) {
        m_shell->open(m_home);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

MobileDownloadWindow::MobileDownloadWindow(const QStringList& lines, const QString& home, Shell* shell,
                                           QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmYd"));
    setWindowTitle(QStringLiteral("手机端下载链接"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("扫码下载Android客户端"), this));
    layout->addWidget(new QLabel(QStringLiteral("扫码下载苹果IOS客户端"), this));
    for (const QString& line : lines)
        layout->addWidget(new QLabel(line, this));
    if (!home.isEmpty()) {
        auto* link = new QPushButton(home, this);
        link->setFlat(true);
        link->setObjectName(QStringLiteral("LabLink"));
        connect(link, &QPushButton::clicked, this, [shell, home] {
            if (shell)
                shell->open(home);
        });
        layout->addWidget(link);
    }
    auto* quit = button(this, QStringLiteral("Command2"), QStringLiteral("退出"));
    connect(quit, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(quit);
}

NoticeWindow::NoticeWindow(const QString& notice, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("公告"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("公告..."), this);
    label->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(label);
    layout->addWidget(new QLabel(kProductTitle, this));
    auto* text = new QTextEdit(this);
    text->setObjectName(QStringLiteral("Txt"));
    text->setReadOnly(true);
    text->setPlainText(notice); // plain text: a notice from outside never runs as markup
    layout->addWidget(text);
    auto* ok = button(this, QStringLiteral("cmdOK"), QStringLiteral("确定"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok);
    resize(480, 360);
}

} // namespace yq
