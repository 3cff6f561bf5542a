// The database tool: creates a new database with its tables and seed rows.
#include "db_admin.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <termios.h>
#include <unistd.h>

namespace {

void usage(QTextStream& err)
{
    err << "用法: yanqiao-db create <数据库> [--superuser-password-file 文件]\n"
           "  <数据库>  sqlite:路径  或  postgresql://用户[:密码]@主机[:端口]/库名\n"
           "  不给密码文件时从终端读入超级用户 kolva 的密码。"
        << Qt::endl;
}

QString readPasswordFile(const QString& path, bool* ok)
{
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    if (!*ok)
        return {};
    QString line = QString::fromUtf8(f.readLine());
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return line;
}

QString promptPassword(QTextStream& err)
{
    err << "超级用户 kolva 的密码: " << Qt::flush;
    termios old{};
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &old) == 0;
    if (tty) {
        termios silent = old;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    }
    QTextStream in(stdin);
    const QString line = in.readLine();
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
        err << Qt::endl;
    }
    return line;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2 || args[0] != QLatin1String("create")) {
        usage(err);
        return 2;
    }
    QString password;
    const qsizetype fileArg = args.indexOf(QStringLiteral("--superuser-password-file"));
    if (fileArg >= 0) {
        if (fileArg + 1 >= args.size()) {
            usage(err);
            return 2;
        }
        bool ok = false;
        password = readPasswordFile(args[fileArg + 1], &ok);
        if (!ok) {
            err << "无法读取密码文件：" << args[fileArg + 1] << Qt::endl;
            return 2;
        }
    } else {
        password = promptPassword(err);
    }
    return yq::tools::createDatabaseCommand(args[1], password, out, err);
}
