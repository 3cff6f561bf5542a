#pragma once

// A loopback FTP server for the transfer tests: pyftpdlib (Debian package
// python3-pyftpdlib) serving a temporary folder to one user, started and
// stopped by the test.
#include "transfer/ftp_settings.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

namespace yq::test {

inline QString pythonWithFtpServer()
{
    for (const QString& candidate : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess p;
        p.start(candidate, {"-c", "import pyftpdlib"});
        if (p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return candidate;
    }
    return {};
}

inline quint16 freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

// A loopback FTP server with one user, serving a temporary folder.
class LoopbackFtpServer {
public:
    ~LoopbackFtpServer() { stop(); }

    bool start(QString* error)
    {
        const QString python = pythonWithFtpServer();
        if (python.isEmpty()) {
            *error = "python3 with pyftpdlib (Debian package python3-pyftpdlib) is needed";
            return false;
        }
        // The port was free a moment ago; another process may take it first, so try again.
        for (int attempt = 0; attempt < 5; ++attempt) {
            port = freePort();
            m_proc.start(python, {"-m", "pyftpdlib", "-i", "127.0.0.1", "-p", QString::number(port), "-w", "-d",
                                  root.path(), "-u", user, "-P", password});
            if (m_proc.waitForStarted(5000) && waitUntilListening())
                return true;
            stop();
        }
        *error = "the FTP server did not start: " + QString::fromLocal8Bit(m_proc.readAllStandardError());
        return false;
    }

    void stop()
    {
        if (m_proc.state() == QProcess::NotRunning)
            return;
        m_proc.terminate();
        if (!m_proc.waitForFinished(5000)) {
            m_proc.kill();
            m_proc.waitForFinished(5000);
        }
    }

    FtpSettings settings(const QString& pw = {}) const
    {
        FtpSettings s;
        s.host = "127.0.0.1";
        s.url = "Ftp://127.0.0.1";
        s.name = user;
        s.password = pw.isEmpty() ? password : pw;
        s.port = QString::number(port);
        return s;
    }

    QString file(const QString& relative) const { return root.filePath(relative); }

    QTemporaryDir root;
    quint16 port = 0;
    const QString user = "yq";
    const QString password = "口令-pw";

private:
    bool waitUntilListening()
    {
        QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired() && m_proc.state() == QProcess::Running) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, port);
            if (s.waitForConnected(500)) {
                s.abort();
                return true;
            }
            QThread::msleep(100);
        }
        return false;
    }

    QProcess m_proc;
};

} // namespace yq::test
