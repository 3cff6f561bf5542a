#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QProgressBar;
class QTextEdit;

namespace yq {

class Shell;

// "封面": the splash picture that covers the screen until sign-in is done.
class SplashWindow : public QDialog {
    Q_OBJECT
public:
    // picture: the background picture; a missing one leaves the splash plain.
    explicit SplashWindow(const QString& picture, QWidget* parent = nullptr);
};

// "加载": a short progress display between sign-in and the main window; it
// runs its bar from empty to full and closes itself.
class LoadingWindow : public QDialog {
    Q_OBJECT
public:
    explicit LoadingWindow(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void run();
    QProgressBar* m_bar;
    bool m_started = false;
};

// "关于": product and vendor information; any key closes it.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(const QStringList& lines, const QStringList& pages, const QString& home, Shell* shell,
                QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Shell* m_shell;
    QString m_home;
};

// "手机端下载链接": how to get the mobile application.
class MobileDownloadWindow : public QDialog {
    Q_OBJECT
public:
    MobileDownloadWindow(const QStringList& lines, const QString& home, Shell* shell, QWidget* parent = nullptr);
};

// "公告": the hosted service's notice as plain text.
class NoticeWindow : public QDialog {
    Q_OBJECT
public:
    explicit NoticeWindow(const QString& notice, QWidget* parent = nullptr);
};

} // namespace yq
