// The widgets every document window shares: the six-level audit trail, the
// attachment panel with its rules, and the list panel with its stepping.
#include "db/db.h"
#include "documents/ui/attachment_panel.h"
#include "documents/ui/audit_trail_panel.h"
#include "documents/ui/list_panel.h"
#include "files/attachments.h"
#include "seams/file_chooser.h"
#include "support/app_fixture.h"
#include "support/window_helpers.h"
#include "ui/list_grid.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

using namespace yq;

namespace {

// Answers the open dialog with a scripted path and remembers its filter.
class ScriptedChooser : public FileChooser {
public:
    QString openFile(QWidget*, const QString&, const QString&, const QString& filter) override
    {
        lastFilter = filter;
        ++asked;
        return answer;
    }
    QString saveFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString folder(QWidget*, const QString&, const QString&) override { return {}; }
    QString answer;
    QString lastFilter;
    int asked = 0;
};

AuditTrailView fullTrail(int depth)
{
    AuditTrailView v;
    v.depth = depth;
    for (int k = 1; k <= 6; ++k)
        v.levels[k - 1] = {"通过", QString("审核人%1").arg(k), QString("2023-01-0%1 10:11:12").arg(k),
                           QString("意见%1").arg(k)};
    return v;
}

QStringList gridTexts(const ListGrid& grid)
{
    QStringList out;
    for (int r = 1; r <= grid.dataRows(); ++r)
        out << grid.rowTexts(r).join('|');
    return out;
}

const QString kUploader = "010002";
const QString kOtherUser = "010003";

} // namespace

class TstDocumentPanels : public QObject {
    Q_OBJECT

    std::unique_ptr<test::AppFixture> f;
    ScriptedChooser chooser;
    QTemporaryDir files;

    QString writeFile(const QString& name, qint64 bytes)
    {
        QFile out(files.filePath(name));
        out.open(QIODevice::WriteOnly);
        out.write(QByteArray(bytes, name.at(name.size() - 1).toLatin1()));
        return out.fileName();
    }

    int storedRows() { return f->db().firstValue("select count(*) from 附件表").toInt(); }

    // A panel showing document YS230105001 of 一号工地, adding the given file.
    std::unique_ptr<AttachmentPanel> panel(const QString& file = {}, AttachmentRules rules = {})
    {
        auto p = std::make_unique<AttachmentPanel>(f->ctx, rules);
        p->setDocument(" YS230105001 ", " 一号工地 ");
        chooser.answer = file;
        return p;
    }

private slots:
    void initTestCase()
    {
        f = std::make_unique<test::AppFixture>();
        QVERIFY2(f->ok(), qPrintable(f->error()));
        f->ctx.setFileChooser(&chooser);
        for (const auto& [id, name] : {std::pair{kUploader, "张三"}, std::pair{kOtherUser, "李四"}})
            QCOMPARE(f->db().exec("insert into 用户表 (PersonID, PersonName, GroupID) values (?, ?, '01')", {id, name}), 1);
    }

    void init()
    {
        f->db().exec("delete from 附件表");
        f->prompt.shown.clear();
        f->shell.opened.clear();
        f->signIn(kUploader);
    }

    // ---- audit trail ----

    // Each case first shows a full six-level trail, so stale rows show up.
    void trailDepths_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("frontsAttachments");
        QTest::addColumn<int>("rowsShown");
        QTest::addColumn<int>("rowsFilled");
        QTest::newRow("no audit") << 0 << true << 0 << 0;
        QTest::newRow("three levels") << 3 << false << 3 << 3;
        QTest::newRow("unknown depth") << 7 << false << 6 << 0;
    }
    void trailDepths()
    {
        QFETCH(int, depth);
        QFETCH(bool, frontsAttachments);
        QFETCH(int, rowsShown);
        QFETCH(int, rowsFilled);
        AuditTrailPanel p;
        auto* frame = p.findChild<QFrame*>("FrmSh");
        QVERIFY(frame);
        QVERIFY(!p.showTrail(fullTrail(6)));
        QCOMPARE(p.showTrail(fullTrail(depth)), frontsAttachments);
        QCOMPARE(frame->isHidden(), depth == 0);
        for (int k = 1; k <= 6; ++k) {
            const bool shown = k <= rowsShown;
            const bool filled = k <= rowsFilled;
            const QList<std::pair<int, QString>> boxes = {
                {AuditTrailPanel::stateIndex(k), filled ? "通过" : ""},
                {AuditTrailPanel::auditorIndex(k), filled ? QString("审核人%1").arg(k) : ""},
                {AuditTrailPanel::dateIndex(k), filled ? QString("2023-01-0%1").arg(k) : ""},
                {AuditTrailPanel::opinionIndex(k), filled ? QString("意见%1").arg(k) : ""}};
            for (const auto& [i, text] : boxes) {
                auto* box = p.findChild<QLineEdit*>(QString("TxtSh(%1)").arg(i));
                auto* label = p.findChild<QLabel*>(QString("Lab(%1)").arg(i));
                QVERIFY(box && label && box->isReadOnly());
                QCOMPARE(box->isHidden(), depth != 0 && !shown);
                QCOMPARE(label->isHidden(), box->isHidden());
                QCOMPARE(box->text(), depth == 0 ? QString() : text);
            }
        }
        p.clear();
        QVERIFY(frame->isHidden());
        QVERIFY(p.findChild<QLineEdit*>("TxtSh(0)")->text().isEmpty());
    }

    // The fixed places: level 1 keeps its date before its opinion, the
    // others the opinion before the date; the first label names the level.
    void trailPlaces()
    {
        AuditTrailPanel p;
        p.showTrail(fullTrail(2));
        auto box = [&](int i) { return p.findChild<QLineEdit*>(QString("TxtSh(%1)").arg(i))->text(); };
        QCOMPARE(QStringList({box(0), box(1), box(2), box(3)}),
                 QStringList({"通过", "审核人1", "2023-01-01", "意见1"}));
        QCOMPARE(QStringList({box(4), box(5), box(6), box(7)}),
                 QStringList({"通过", "审核人2", "意见2", "2023-01-02"}));
        QCOMPARE(p.findChild<QLabel*>("Lab(0)")->text(), QString("一级审核："));
        QCOMPARE(p.findChild<QLabel*>("Lab(20)")->text(), QString("六级审核："));
        QCOMPARE(p.findChild<QLabel*>("Lab(6)")->text(), QString("审核意见："));
    }

    // ---- attachments ----

    void addRefused_data()
    {
        QTest::addColumn<bool>("unsavedNew");
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("bytes"); // -1: the dialog is cancelled
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("dialogs");
        QTest::newRow("unsaved new document") << true << "YS230105001" << qint64(10)
                                              << "您新增的单据还没有保存，请保存单据后，再上传附件！" << 0;
        QTest::newRow("no document") << false << " " << qint64(10) << "请添加或查询证件后再进行导入操作！" << 0;
        QTest::newRow("cancelled") << false << "YS230105001" << qint64(-1) << "" << 1;
        QTest::newRow("one byte over") << false << "YS230105001" << kAttachmentLimit + 1 << "上传文件过大超过5M" << 1;
    }
    void addRefused()
    {
        QFETCH(bool, unsavedNew);
        QFETCH(QString, key);
        QFETCH(qint64, bytes);
        QFETCH(QString, message);
        QFETCH(int, dialogs);
        auto p = panel(bytes < 0 ? QString() : writeFile("big.jpg", bytes));
        p->setDocument(key, "一号工地");
        p->setUnsavedNew(unsavedNew);
        chooser.asked = 0;
        test::click(*p, "Cmd(1)");
        QCOMPARE(chooser.asked, dialogs);
        if (message.isEmpty()) {
            QVERIFY(f->prompt.shown.isEmpty());
        } else {
            QCOMPARE(f->prompt.shown.size(), 1);
            QVERIFY2(f->prompt.shown[0].text.startsWith(message), qPrintable(f->prompt.shown[0].text));
            QCOMPARE(f->prompt.shown[0].caption, kPromptCaption);
        }
        QCOMPARE(storedRows(), 0);
        QCOMPARE(p->grid()->dataRows(), 0);
    }

    // A window may word the limit otherwise than by its size (10 MiB taken,
    // "5M" said): the file over it is refused with the window's words.
    void addRefusedInTheWindowsWords()
    {
        AttachmentRules rules;
        rules.maxBytes = 10 * kMiB;
        rules.tooLargeMessage = QStringLiteral("上传文件过大超过5M");
        auto p = panel(writeFile("big.jpg", 10 * kMiB + 1), rules);
        test::click(*p, "Cmd(1)");
        QCOMPARE(f->prompt.texts(), QStringList{"上传文件过大超过5M"});
        QCOMPARE(storedRows(), 0);
        chooser.answer = writeFile("fits.jpg", 10 * kMiB);
        test::click(*p, "Cmd(1)");
        QCOMPARE(storedRows(), 1);
    }

    // A file of exactly the limit is stored; the grid row is the stored row,
    // as a reload lists it, and a failed store leaves no row at all.
    void addStoresThenLists()
    {
        auto p = panel(writeFile("扫描.jpg", kAttachmentLimit));
        test::click(*p, "Cmd(1)");
        QVERIFY(f->prompt.shown.isEmpty());
        QVERIFY(chooser.lastFilter.contains("*.gif") && chooser.lastFilter.contains(";;"));
        QCOMPARE(storedRows(), 1);
        const QStringList added = gridTexts(*p->grid());
        QCOMPARE(added, QStringList({"1|YS230105001|扫描|.jpg|2023-01-05|张三|一号工地"}));
        QVERIFY(p->reload());
        QCOMPARE(gridTexts(*p->grid()), added);

        chooser.answer = files.filePath("gone.png");
        test::click(*p, "Cmd(1)");
        QCOMPARE(f->prompt.texts().size(), 2);
        QCOMPARE(f->prompt.texts().last(), kSaveAttachmentFailed);
        QCOMPARE(gridTexts(*p->grid()), added);
        QCOMPARE(storedRows(), 1);
    }

    // a.jpg and a.png are two files: each opens its own bytes and deleting
    // one keeps the other, renumbered.
    void sameNameOtherExtension()
    {
        auto p = panel(writeFile("a.jpg", 3));
        test::click(*p, "Cmd(1)");
        chooser.answer = writeFile("a.png", 4);
        test::click(*p, "Cmd(1)");
        QCOMPARE(p->grid()->dataRows(), 2);

        p->grid()->setCurrentRow(2);
        test::click(*p, "Cmd(2)");
        QCOMPARE(f->shell.opened.size(), 1);
        QVERIFY(f->shell.opened[0].endsWith("a.png"));
        QFile opened(f->shell.opened[0]);
        QVERIFY(opened.open(QIODevice::ReadOnly));
        QCOMPARE(opened.readAll(), QByteArray("gggg"));

        p->grid()->setCurrentRow(1);
        test::click(*p, "Cmd(3)");
        QVERIFY(f->prompt.shown.isEmpty());
        QCOMPARE(gridTexts(*p->grid()), QStringList({"1|YS230105001|a|.png|2023-01-05|张三|一号工地"}));
        QCOMPARE(f->db().firstValue("select 文件扩展名 from 附件表").toString(), QString(".png"));
    }

    void deleteRules_data()
    {
        QTest::addColumn<bool>("uploaderOnly");
        QTest::addColumn<bool>("byUploader");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("uploader only, uploader") << true << true << true;
        QTest::newRow("uploader only, other user") << true << false << false;
        QTest::newRow("any user, other user") << false << false << true;
    }
    void deleteRules()
    {
        QFETCH(bool, uploaderOnly);
        QFETCH(bool, byUploader);
        QFETCH(bool, deleted);
        auto p = panel(writeFile("a.jpg", 3), {kAttachmentLimit, uploaderOnly ? DeleteRule::UploaderOnly : DeleteRule::AnyUser});
        test::click(*p, "Cmd(1)");
        if (!byUploader)
            f->signIn(kOtherUser);
        p->grid()->setCurrentRow(1);
        test::click(*p, "Cmd(3)");
        QCOMPARE(storedRows(), deleted ? 0 : 1);
        QCOMPARE(p->grid()->dataRows(), deleted ? 0 : 1);
        if (deleted) {
            QVERIFY(f->prompt.shown.isEmpty());
        } else {
            QCOMPARE(f->prompt.shown.size(), 1);
            QCOMPARE(f->prompt.shown[0].text, kOnlyUploaderDeletes);
            QCOMPARE(f->prompt.shown[0].caption, kAppTitle);
        }
    }

    // Someone else removed the attachment: opening says so, deleting drops
    // the row quietly; with no data row current both do nothing.
    void vanishedAndNoRow()
    {
        auto p = panel(writeFile("a.jpg", 3));
        test::click(*p, "Cmd(1)");
        test::click(*p, "Cmd(1)");
        p->grid()->setCurrentRow(0);
        test::click(*p, "Cmd(2)");
        test::click(*p, "Cmd(3)");
        QCOMPARE(p->grid()->dataRows(), 2);
        QVERIFY(f->prompt.shown.isEmpty() && f->shell.opened.isEmpty());

        QVERIFY(deleteAttachmentsOf(f->db(), "YS230105001"));
        p->grid()->setCurrentRow(1);
        test::click(*p, "Cmd(2)");
        QCOMPARE(f->prompt.texts().last(), kAttachmentNotFound);
        f->prompt.shown.clear();
        test::click(*p, "Cmd(3)");
        QVERIFY(f->prompt.shown.isEmpty());
        QCOMPARE(gridTexts(*p->grid()), QStringList({"1|YS230105001|a|.jpg|2023-01-05|张三|一号工地"}));
    }

    // ---- list panel ----

    void stepping_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("chosen"); // 0: refused with the message
        QTest::addColumn<QString>("message");
        QTest::newRow("previous from the first") << 3 << 1 << "Command2(1)" << 0 << "已经到了第一条！";
        QTest::newRow("previous") << 3 << 3 << "Command2(1)" << 2 << "";
        QTest::newRow("next") << 3 << 2 << "Command2(2)" << 3 << "";
        QTest::newRow("next from the last") << 3 << 3 << "Command2(2)" << 0 << "已经到了最后一条！";
        QTest::newRow("two rows, next") << 2 << 1 << "Command2(2)" << 2 << "";
    }
    void stepping()
    {
        QFETCH(int, rows);
        QFETCH(int, shown);
        QFETCH(QString, button);
        QFETCH(int, chosen);
        QFETCH(QString, message);
        QWidget window;
        ListPanel list(f->prompt, &window);
        list.setHeader("^序号|^预算编号|^工地名称", {1000, 2000, 2200});
        QList<QStringList> data;
        for (int r = 1; r <= rows; ++r)
            data << QStringList{QString("YS23010500%1").arg(r), "一号工地"};
        list.setRows(data);
        list.showList();
        QSignalSpy spy(&list, &ListPanel::rowChosen);
        list.acceptChosen(shown);
        QVERIFY(list.isHidden());
        QCOMPARE(list.curRow(), shown);
        QCOMPARE(list.rowCount(), rows + 1);
        QVERIFY(!list.previousButton()->isHidden() && !list.nextButton()->isHidden());
        list.findChild<QPushButton*>(button)->click();
        if (chosen == 0) {
            QCOMPARE(spy.size(), 0);
            QCOMPARE(f->prompt.texts(), QStringList({message}));
            QCOMPARE(f->prompt.shown[0].caption, kPromptCaption);
        } else {
            QCOMPARE(spy.size(), 1);
            QCOMPARE(spy[0][0].toInt(), chosen);
            QCOMPARE(list.grid()->currentRow(), chosen);
            QVERIFY(f->prompt.shown.isEmpty());
        }
        QCOMPARE(list.curRow(), shown); // moves only once the window accepts
    }

    // A double-click on a data row asks for the document; one listed
    // document gives no stepping; "查询结果" brings the list back; a new
    // list forgets the old position.
    void listChoosing()
    {
        QWidget window;
        ListPanel list(f->prompt, &window);
        list.setHeader("^序号|^预算编号", {1000, 2000});
        list.setRows({{"YS230105001"}});
        list.showList();
        QSignalSpy spy(&list, &ListPanel::rowChosen);
        emit list.grid()->doubleClicked(list.grid()->model()->index(0, 1));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy[0][0].toInt(), 1);
        list.acceptChosen(1);
        QVERIFY(list.isHidden());
        QVERIFY(list.previousButton()->isHidden() && list.nextButton()->isHidden());

        QToolBar* bar = list.toolbar();
        QCOMPARE(bar->objectName(), QString("Toolbar2"));
        QCOMPARE(bar->actions().size(), 1);
        QCOMPARE(bar->actions()[0]->text(), QString("查询结果"));
        bar->actions()[0]->trigger();
        QVERIFY(!list.isHidden());

        list.setRows({{"YS230105001"}, {"YS230105002"}});
        list.acceptChosen(2);
        QVERIFY(!list.nextButton()->isHidden());
        list.setRows({{"YS230105003"}, {"YS230105004"}});
        QCOMPARE(list.curRow(), 0);
        QVERIFY(list.previousButton()->isHidden() && list.nextButton()->isHidden());
    }
};

QTEST_MAIN(TstDocumentPanels)
#include "tst_document_panels.moc"
