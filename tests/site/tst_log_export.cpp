// Word bookmarks filled into a copy of a template, and the construction
// log's export, blank form and template repair over the shipped files.
#include "files/docx_fill.h"
#include "seams/app_paths.h"
#include "site/logs/log_export.h"
#include "site/logs/site_logs.h"
#include "support/fakes.h"

#include <QTemporaryDir>
#include <QtTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

using namespace yq;
using namespace yq::site;

namespace {

const QByteArray kHead = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)";
const QByteArray kTail = "</w:body></w:document>";

void makeDocx(const QString& path, const QList<QPair<QString, QByteArray>>& parts)
{
    QuaZip zip(path);
    QVERIFY(zip.open(QuaZip::mdCreate));
    for (const auto& [name, bytes] : parts) {
        QuaZipFile f(&zip);
        QVERIFY(f.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
        f.write(bytes);
        f.close();
    }
    zip.close();
}

QByteArray part(const QString& path, const QString& name)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(name))
        return {};
    QuaZipFile f(&zip);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray body(const QByteArray& xml)
{
    const qsizetype from = xml.indexOf("<w:body>");
    const qsizetype to = xml.indexOf("</w:body>");
    return from < 0 || to < 0 ? xml : xml.mid(from, to - from + 9);
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstLogExport : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString file(const QString& name) const { return dir->filePath(name); }
    AppPaths paths(const QString& resources = QStringLiteral(YQ_RESOURCES)) const
    {
        return AppPaths(file("home"), resources, file("tmp"));
    }
    static LogSheet sheetOf(const QString& site, const QString& production)
    {
        LogSheet s = sheetForDate(site, "2023-01-05", " 张三 ");
        s.texts[0] = "晴";
        s.texts[10] = production;
        return s;
    }

private slots:
    void init() { dir = std::make_unique<QTemporaryDir>(); }

    // A bookmark over several runs keeps the first run's look; an empty one
    // takes the look of the run before; lines become breaks; the text is
    // escaped; bookmarks not asked for, and other parts, stay as they were.
    void fillsBookmarks()
    {
        const QByteArray document =
            kHead +
            R"(<w:p><w:r><w:t>名称：</w:t></w:r><w:bookmarkStart w:id="1" w:name="Split"/><w:r><w:rPr><w:b/></w:rPr><w:t>旧</w:t></w:r>)"
            R"(<w:proofErr w:type="spellStart"/><w:r><w:rPr><w:i/></w:rPr><w:t>文字</w:t></w:r><w:bookmarkEnd w:id="1"/><w:r><w:t>尾</w:t></w:r></w:p>)"
            R"(<w:p><w:r><w:rPr><w:u w:val="single"/></w:rPr><w:t>前</w:t></w:r><w:bookmarkStart w:id="2" w:name="Empty"/><w:bookmarkEnd w:id="2"/></w:p>)"
            R"(<w:p><w:bookmarkStart w:id="3" w:name="Lines"/><w:bookmarkEnd w:id="3"/></w:p>)"
            R"(<w:p><w:bookmarkStart w:id="4" w:name="Other"/><w:r><w:t>不动</w:t></w:r><w:bookmarkEnd w:id="4"/></w:p>)" +
            kTail;
        const QByteArray header = R"(<w:hdr xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
                                  R"(<w:p><w:bookmarkStart w:id="9" w:name="Head"/><w:bookmarkEnd w:id="9"/></w:p></w:hdr>)";
        const QByteArray styles = "<w:styles>untouched</w:styles>";
        makeDocx(file("t.docx"), {{"[Content_Types].xml", "<Types/>"},
                                  {"word/document.xml", document},
                                  {"word/header1.xml", header},
                                  {"word/styles.xml", styles}});
        const QByteArray before = fileBytes(file("t.docx"));

        const DocxFillResult r = fillDocxBookmarks(
            file("t.docx"),
            {{"Split", "新"}, {"Empty", "<&>"}, {"Lines", "第一行\n第二行\r\n第三行"}, {"Head", "页眉\x01"}},
            file("out.docx"));
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(QString::fromUtf8(body(part(file("out.docx"), "word/document.xml"))),
                 QString::fromUtf8(
                     R"(<w:body><w:p><w:r><w:t>名称：</w:t></w:r><w:bookmarkStart w:id="1" w:name="Split"/>)"
                     R"(<w:r><w:rPr><w:b/></w:rPr><w:t xml:space="preserve">新</w:t></w:r><w:bookmarkEnd w:id="1"/><w:r><w:t>尾</w:t></w:r></w:p>)"
                     R"(<w:p><w:r><w:rPr><w:u w:val="single"/></w:rPr><w:t>前</w:t></w:r><w:bookmarkStart w:id="2" w:name="Empty"/>)"
                     R"(<w:r><w:rPr><w:u w:val="single"/></w:rPr><w:t xml:space="preserve">&lt;&amp;&gt;</w:t></w:r><w:bookmarkEnd w:id="2"/></w:p>)"
                     R"(<w:p><w:bookmarkStart w:id="3" w:name="Lines"/><w:r><w:t xml:space="preserve">第一行</w:t><w:br/>)"
                     R"(<w:t xml:space="preserve">第二行</w:t><w:br/><w:t xml:space="preserve">第三行</w:t></w:r><w:bookmarkEnd w:id="3"/></w:p>)"
                     R"(<w:p><w:bookmarkStart w:id="4" w:name="Other"/><w:r><w:t>不动</w:t></w:r><w:bookmarkEnd w:id="4"/></w:p></w:body>)"));
        QVERIFY(part(file("out.docx"), "word/header1.xml").contains(R"(<w:t xml:space="preserve">页眉</w:t>)"));
        QCOMPARE(part(file("out.docx"), "word/styles.xml"), styles);
        QCOMPARE(part(file("out.docx"), "[Content_Types].xml"), QByteArray("<Types/>"));
        QCOMPARE(fileBytes(file("t.docx")), before);
    }

    // What is refused, naming the problem; an earlier output stays whole.
    void refusals_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing bookmarks") << "t.docx" << "模板中缺少书签：Nowhere、Gone";
        QTest::newRow("not a docx") << "plain.docx" << "模板不是有效的Word文档(.docx)：";
        QTest::newRow("no file") << "none.docx" << "模板文件不存在：";
        QTest::newRow("bookmark never ends") << "open.docx" << "书签没有结束标记：Split";
    }
    void refusals()
    {
        QFETCH(QString, templateName);
        QFETCH(QString, error);
        makeDocx(file("t.docx"), {{"word/document.xml", kHead + R"(<w:p><w:bookmarkStart w:id="1" w:name="Split"/>)"
                                                                R"(<w:bookmarkEnd w:id="1"/></w:p>)" + kTail}});
        makeDocx(file("open.docx"),
                 {{"word/document.xml", kHead + R"(<w:p><w:bookmarkStart w:id="1" w:name="Split"/></w:p>)" + kTail}});
        QFile plain(file("plain.docx"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("not a zip");
        plain.close();
        QFile earlier(file("out.docx"));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
        earlier.close();

        const DocxFillResult r =
            fillDocxBookmarks(file(templateName), {{"Split", "x"}, {"Nowhere", "y"}, {"Gone", "z"}}, file("out.docx"));
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains(error), qPrintable(r.error));
        QCOMPARE(fileBytes(file("out.docx")), QByteArray("earlier"));
    }

    // Each export replaces the one copy in Contract and opens it; the
    // shipped template is only read.
    void exportReplacesTheCopy()
    {
        test::RecordingShell shell;
        const AppPaths p = paths();
        const QByteArray shipped = fileBytes(p.resourceFile(kLogTemplate));
        QVERIFY(!shipped.isEmpty());
        QVERIFY(ExportLog(p, shell, sheetOf("一号工地", "浇筑A区")).ok);
        const LogFileOutcome second = ExportLog(p, shell, sheetOf("二号工地", " 绑扎B区\n养护 "));
        QVERIFY2(second.ok, qPrintable(second.error));
        const QString copy = p.programFile(kExportedLog);
        QCOMPARE(shell.opened, QStringList({copy, copy}));
        const QByteArray xml = part(copy, "word/document.xml");
        QVERIFY(xml.contains("二号工地"));
        QVERIFY(!xml.contains("一号工地"));
        QVERIFY(xml.contains(R"(<w:t xml:space="preserve">绑扎B区</w:t><w:br/><w:t xml:space="preserve">养护</w:t>)"));
        QVERIFY(xml.contains(R"(<w:t xml:space="preserve">张三</w:t>)"));
        QVERIFY(xml.contains(R"(<w:t xml:space="preserve">四</w:t>)"));
        QCOMPARE(fileBytes(p.resourceFile(kLogTemplate)), shipped);
    }

    // A site's own template is used when present; a damaged one fails the
    // export by name until the repair writes the shipped backup over it.
    void ownTemplateAndRepair()
    {
        test::RecordingShell shell;
        const AppPaths p = paths();
        QVERIFY(QDir().mkpath(p.programFile("Module")));
        makeDocx(p.programFile(kLogTemplate), {{"word/document.xml", kHead + "<w:p/>" + kTail}});
        const LogFileOutcome broken = ExportLog(p, shell, sheetOf("一号", "x"));
        QVERIFY(!broken.ok);
        QVERIFY2(broken.error.startsWith("模板中缺少书签：Gcmc、Year、Month"), qPrintable(broken.error));
        QVERIFY(shell.opened.isEmpty());

        QVERIFY(repairLogTemplate(p).ok);
        QCOMPARE(fileBytes(p.programFile(kLogTemplate)), fileBytes(p.resourceFile(kLogTemplateBackup)));
        QVERIFY(ExportLog(p, shell, sheetOf("一号", "x")).ok);
        QVERIFY(!repairLogTemplate(paths(file("nothing"))).ok);
    }

    // The blank form opens as a fresh copy in the private folder.
    void blankFormCopy()
    {
        test::RecordingShell shell;
        const AppPaths p = paths();
        const QByteArray form = fileBytes(p.resourceFile(kBlankLogForm));
        QVERIFY(!form.isEmpty());
        QVERIFY(openBlankLog(p, shell).ok);
        QCOMPARE(shell.opened, QStringList({QDir(p.tempDir()).filePath("空施工日志.docx")}));
        QCOMPARE(fileBytes(shell.opened[0]), form);

        const LogFileOutcome missing = openBlankLog(paths(file("nothing")), shell);
        QVERIFY(!missing.ok);
        QCOMPARE(missing.error, QString("施工日志模板丢失，请联系软件开发者！"));
    }
};

QTEST_MAIN(TstLogExport)
#include "tst_log_export.moc"
