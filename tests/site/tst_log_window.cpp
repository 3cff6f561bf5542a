// The construction log window through its controls: starting a log in the
// new-log dialog, saving with its export, showing logs with their locks and
// read marks, the query's checks, attachments, deleting, the template keys
// and the close question.
#include "files/stored_files.h"
#include "site/logs/log_window.h"
#include "site_fixture.h"
#include "support/window_helpers.h"
#include "ui/list_grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace yq;
using namespace yq::site;

class TstLogWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::SiteAppFixture> f;
    std::unique_ptr<LogWindow> w;

    template <class T = QLineEdit> T* c(const QString& name) const
    {
        T* found = w->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    void open(const QString& user = "张三")
    {
        w.reset();
        f = std::make_unique<test::SiteAppFixture>(user);
        w = std::make_unique<LogWindow>(f->ctx);
    }
    bool keyOn(int n) const { return test::key(*w, "Toolbar1", n)->isEnabled(); }
    // The new-log dialog answered with a site and a date.
    void startLog(const QString& site, const QString& date)
    {
        f->modal.steps << [site, date](QDialog& d) {
            d.findChild<QComboBox*>("CmbGd")->setCurrentText(site);
            d.findChild<QLineEdit*>("TxtRQ")->setText(date);
            d.findChild<QPushButton*>("Cmd(0)")->click();
            return d.result();
        };
        test::press(*w, "Toolbar1", 1);
    }
    void listSite(const QString& site)
    {
        auto* box = c<QComboBox>("CmbRz(0)");
        box->setCurrentText(site);
        emit box->activated(0);
    }
    QStringList listRows() const
    {
        auto* g = c<ListGrid>("MSF");
        QStringList out;
        for (int r = 1; r <= g->dataRows(); ++r)
            out << g->rowTexts(r).join('|');
        return out;
    }
    QString stored(const QString& column, const QString& date = "2023-01-05", const QString& recorder = "张三")
    {
        return f->db()
            .firstValue(QString("select %1 from 施工日志表 where 工地名称 = '一号' and 日期 = ? and 记录人 = ?").arg(column),
                        {date, recorder})
            .toString();
    }

private slots:
    void init() { open(); }
    void cleanup()
    {
        w.reset();
        QCOMPARE(f->prompt.unexpected, 0);
        QCOMPARE(f->modal.unexpected, 0);
        f.reset();
    }

    void opening()
    {
        QCOMPARE(w->windowTitle(), QString("施工日志管理"));
        QCOMPARE(c<QComboBox>("CmbRz(0)")->count(), 2);
        QCOMPARE(c<QComboBox>("CmbRz(1)")->count(), 20);
        QCOMPARE(c<QComboBox>("CmbRz(3)")->count(), 20);
        QCOMPARE(c<QComboBox>("CmbRz(4)")->count(), 19);
        QCOMPARE(c<QComboBox>("CmbRz(5)")->itemText(0), QString("-50°"));
        QCOMPARE(c<QComboBox>("CmbRz(8)")->count(), 101);
        QCOMPARE(c<QComboBox>("CmbRz(9)")->count(), 2);
        QVERIFY(c<QLineEdit>("TxtRQ(0)")->text().isEmpty());
        QVERIFY(!c<QWidget>("Picture1(1)")->isEnabled());
        QCOMPARE(c<ListGrid>("MSF")->gridModel()->titles(), QStringList({"日期", "年", "月", "日", "记录人"}));
    }

    // 添加 through the dialog, then 保存: the log is stored, exported into
    // Contract and opened, and the list of the site box is read again; the
    // next save updates the same log.
    void startSaveAndExport()
    {
        listSite("一号");
        startLog("一号", "2023/1/5");
        QCOMPARE(f->modal.shownNames, QStringList({"施工日志对话框"}));
        QCOMPARE(QStringList({c("TxtRz(0)")->text(), c("TxtRz(1)")->text(), c("TxtRz(2)")->text(),
                              c("TxtRz(3)")->text(), c("TxtRz(4)")->text(), c<QComboBox>("CmbRz(10)")->currentText()}),
                 QStringList({"一号", "2023", "01", "05", "四", "张三"}));
        QVERIFY(c("TxtRz(3)")->isReadOnly());
        QVERIFY(w->editMode() && keyOn(2) && keyOn(5) && c<QPushButton>("Cmd(1)")->isEnabled());

        // Closing now asks; No keeps the window.
        QSignalSpy closed(w.get(), &QDialog::rejected);
        f->prompt.answers << false;
        w->reject();
        QCOMPARE(closed.count(), 0);
        QCOMPARE(f->prompt.texts(), QStringList({"您添加或修改的数据未保存，确认放弃保存吗?"}));

        c<QComboBox>("CmbRz(1)")->setCurrentText(" 晴 ");
        c<QPlainTextEdit>("TxtRz(7)")->setPlainText("浇筑A区");
        f->prompt.shown.clear();
        test::press(*w, "Toolbar1", 2);
        QCOMPARE(f->prompt.texts(), QStringList({"施工日志保存成功！"}));
        QCOMPARE(stored("白天天气") + stored("生产记录") + stored("归档状态"), QString("晴浇筑A区未归档"));
        const QString copy = f->ctx.paths().programFile("Contract/施工日志.docx");
        QCOMPARE(f->shell.opened, QStringList({copy}));
        QCOMPARE(listRows(), QStringList({"2023-01-05|2023|01|05|张三"}));
        QVERIFY(!w->editMode());

        // Stored now: a second save updates it; a failed export is told and
        // the saved log stays listed.
        QFile::remove(f->ctx.paths().resourceFile("Module/施工日志.docx"));
        c<QPlainTextEdit>("TxtRz(7)")->setPlainText("养护");
        f->prompt.shown.clear();
        test::press(*w, "Toolbar1", 2);
        QCOMPARE(f->prompt.texts(),
                 QStringList({"施工日志保存成功！", "施工日志导出失败：施工日志模板丢失，请联系软件开发者！"}));
        QCOMPARE(stored("生产记录"), QString("养护"));
        QCOMPARE(listRows().size(), 1);
        w->reject();
    }

    // The dialog refuses a day already written by the user and closes; a
    // wrong date keeps it open.
    void dialogRefusals()
    {
        QVERIFY(test::storeLog(f->db(), "一号", "2023-01-05", "张三"));
        f->modal.steps << [](QDialog& d) {
            d.findChild<QComboBox*>("CmbGd")->setCurrentText("一号");
            d.findChild<QLineEdit*>("TxtRQ")->setText("2023-02-30");
            d.findChild<QPushButton*>("Cmd(0)")->click();
            const int stillOpen = d.result();
            d.findChild<QLineEdit*>("TxtRQ")->setText("2023-01-05");
            d.findChild<QPushButton*>("Cmd(0)")->click();
            return stillOpen == QDialog::Rejected ? d.result() : -1;
        };
        test::press(*w, "Toolbar1", 1);
        QCOMPARE(f->prompt.texts(),
                 QStringList({"日期格式不正确，真确的格式应该为：yyyy-mm-dd",
                              "您在：一号这个工地2023-01-05这个日期，已经填写过施工日志，不能重复填写。请查询！"}));
        QVERIFY(c("TxtRz(0)")->text().isEmpty());
        QVERIFY(!w->editMode() && !keyOn(2));
        QVERIFY(c<QWidget>("Picture1(1)")->isEnabled());
    }

    // Showing a log: only its recorder may change it, nobody an archived one;
    // the reader is marked and sees the marks from before.
    void showingLocks_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("recorder");
        QTest::addColumn<QString>("archive");
        QTest::addColumn<bool>("changeable");
        QTest::newRow("own log") << "张三" << "张三" << "未归档" << true;
        QTest::newRow("another's log") << "张三" << "李四" << "未归档" << false;
        QTest::newRow("own archived") << "张三" << "张三" << "已归档" << false;
        QTest::newRow("kolva") << "kolva" << "张三" << "未归档" << false;
    }
    void showingLocks()
    {
        QFETCH(QString, user);
        QFETCH(QString, recorder);
        QFETCH(QString, archive);
        QFETCH(bool, changeable);
        open(user);
        QVERIFY(test::storeLog(f->db(), "一号", "2023-01-05", recorder, archive, "浇筑"));
        f->db().exec("update 施工日志表 set 已阅人 = '王五,'");
        listSite("一号");
        c<ListGrid>("MSF")->setCurrentRow(1);
        QCOMPARE(c<QPlainTextEdit>("TxtRz(7)")->toPlainText(), QString("浇筑"));
        QCOMPARE(c("TxtSh(0)")->text(), archive);
        QCOMPARE(c<QPlainTextEdit>("TxtRz(10)")->toPlainText(), QString("王五,"));
        QCOMPARE(stored("已阅人", "2023-01-05", recorder), "王五," + user + ",");
        QVERIFY(c<QWidget>("Picture1(1)")->isEnabled());
        for (bool on : {keyOn(2), keyOn(5), c<QPushButton>("Cmd(1)")->isEnabled(), c<QPushButton>("Cmd(3)")->isEnabled()})
            QCOMPARE(on, changeable);
        QVERIFY(c<QPushButton>("Cmd(2)")->isEnabled());
    }

    void queryChecks_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no site") << "" << "2023-01-01" << "2023-01-31" << "工地名称不能为空！" << "";
        QTest::newRow("no start") << "一号" << "" << "2023-01-31" << "查询的开始日期不能为空！" << "TxtRQ(0)";
        QTest::newRow("no end") << "一号" << "2023-01-01" << " " << "查询的结束日期不能为空！" << "TxtRQ(1)";
        QTest::newRow("bad end") << "一号" << "2023-01-01" << "1月31日"
                                 << "您输入或选择的日期格式不真确，正确的格式应为：yyyy-mm-dd" << "TxtRQ(1)";
        QTest::newRow("nothing there") << "一号" << "2023-02-01" << "2023-02-28" << "没有符合条件的施工日志！" << "";
        QTest::newRow("foreign site") << "三号" << "2023-01-01" << "2023-01-31" << "您没有该工地的操作权限！" << "";
        QTest::newRow("found") << "一号" << "2023/1/1" << "2023-01-31" << "" << "";
    }
    void queryChecks()
    {
        QFETCH(QString, site);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QVERIFY(test::storeLog(f->db(), "一号", "2023-01-05", "李四"));
        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        c<QComboBox>("CmbGd")->setCurrentText(site);
        c("TxtRQ(0)")->setText(from);
        c("TxtRQ(1)")->setText(to);
        c<QPushButton>("Cmdfind")->click();
        QCOMPARE(f->prompt.texts().join(""), message);
        if (!focus.isEmpty())
            QTRY_VERIFY(c<QWidget>(focus)->hasFocus());
        if (message.isEmpty()) {
            QCOMPARE(listRows(), QStringList({"2023-01-05|2023|01|05|李四"}));
            QCOMPARE(c<QComboBox>("CmbRz(0)")->currentText(), QString("一号"));
        }
    }

    // Files are stored at once under the log's id, opened and deleted by
    // name and extension; deleting the log takes them along.
    void attachmentsAndDelete()
    {
        QTemporaryDir dir;
        const auto write = [&](const QString& name, qint64 size) {
            QFile file(dir.filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray(size, 'p'));
            return file.fileName();
        };
        QVERIFY(test::storeLog(f->db(), "一号", "2023-01-05", "张三"));
        listSite("一号");
        c<ListGrid>("MSF")->setCurrentRow(1);
        f->chooser.paths << write("现场.jpg", 10 * kMiB) << write("大图.png", 10 * kMiB + 1) << write("现场.png", 3);
        for (int i = 0; i < 3; ++i)
            c<QPushButton>("Cmd(1)")->click();
        QCOMPARE(f->prompt.texts(), QStringList({"上传文件过大超过10M，如果是图片请用编辑图片软件(如:Picture Manager)，"
                                                 "将文件缩小或用gif格式！"}));
        auto* grid = c<ListGrid>("MSFFj");
        QCOMPARE(grid->dataRows(), 2);
        QCOMPARE(grid->rowTexts(2).mid(1), QStringList({"一号2023-01-05张三", "现场", ".png", "2023-01-05", "张三", "一号"}));
        grid->setCurrentRow(2);
        c<QPushButton>("Cmd(2)")->click();
        QCOMPARE(QFileInfo(f->shell.opened.value(0)).fileName(), QString("现场.png"));
        c<QPushButton>("Cmd(3)")->click();
        QCOMPARE(grid->dataRows(), 1);
        QCOMPARE(grid->text(1, 3), QString(".jpg"));

        f->prompt.shown.clear();
        test::press(*w, "Toolbar1", 5);
        QCOMPARE(f->prompt.texts(), QStringList({"删除成功！"}));
        QVERIFY(listRows().isEmpty());
        QCOMPARE(test::countOf(f->db(), "select count(*) from 施工日志表"), 0);
        QCOMPARE(test::countOf(f->db(), "select count(*) from 附件表"), 0);
    }

    // 空日志 opens a copy of the blank form; 模板修复 asks, then writes the
    // shipped backup over the program folder's template.
    void templateKeys()
    {
        test::press(*w, "Toolbar1", 4);
        QCOMPARE(f->prompt.texts(), QStringList({"填写完施工日志后，请选择另存为选项以免破坏施工日志模板！"}));
        QCOMPARE(f->shell.opened, QStringList({QDir(f->ctx.paths().tempDir()).filePath("空施工日志.docx")}));

        const QString own = f->ctx.paths().programFile("Module/施工日志.docx");
        f->prompt.shown.clear();
        f->prompt.answers << false << true;
        test::press(*w, "Toolbar1", 6);
        QVERIFY(!QFile::exists(own));
        test::press(*w, "Toolbar1", 6);
        QCOMPARE(f->prompt.shown.value(0).caption, QString("警告"));
        QCOMPARE(f->prompt.texts(), QStringList({"这是修复生成的施工日志显示不正常，您确认要修复吗？",
                                                 "这是修复生成的施工日志显示不正常，您确认要修复吗？", "修复成功！"}));
        QVERIFY(QFile::exists(own));
    }
};

QTEST_MAIN(TstLogWindow)
#include "tst_log_window.moc"
