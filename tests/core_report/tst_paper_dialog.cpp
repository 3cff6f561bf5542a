// The paper choice: ZsPrint changes only when the dialog is confirmed.
#include "report/paper_dialog.h"
#include "support/app_fixture.h"

#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace yq;

class TstPaperDialog : public QObject {
    Q_OBJECT

private slots:
    void choiceOnlyOnConfirm()
    {
        test::AppFixture f;
        const auto pick = [](const char* option, bool confirm) {
            return [option, confirm](QDialog& d) {
                auto* help = d.findChild<QPushButton*>("cmdSz");
                // Every showing opens on A4 with the help hidden.
                if (!d.findChild<QRadioButton*>("Opt(0)")->isChecked() || !help->isHidden())
                    return -1;
                d.findChild<QRadioButton*>(option)->click();
                if (help->isHidden() != (QString(option) == "Opt(0)"))
                    return -1;
                if (!confirm)
                    return int(QDialog::Rejected);
                d.findChild<QPushButton*>("Cmd")->click();
                return d.result();
            };
        };
        f.modal.steps << pick("Opt(1)", true) << pick("Opt(0)", false) << pick("Opt(0)", true) << pick("Opt(1)", false);
        QCOMPARE(ChoosePaper(f.ctx), 1);
        QCOMPARE(ChoosePaper(f.ctx), 1); // closed by its close box: unchanged
        QCOMPARE(ChoosePaper(f.ctx), 0);
        QCOMPARE(ChoosePaper(f.ctx), 0);
        QCOMPARE(f.modal.shownNames, QStringList(4, "打印纸张选择"));
        QCOMPARE(f.modal.unexpected, 0);
    }

    void helpOpensThePage()
    {
        test::AppFixture f;
        PaperChoiceDialog d(f.ctx);
        d.findChild<QRadioButton*>("Opt(1)")->click();
        d.findChild<QPushButton*>("cmdSz")->click();
        QCOMPARE(f.shell.opened, QStringList{f.ctx.paths().resourceFile("help/PrintPage.html")});
    }
};

QTEST_MAIN(TstPaperDialog)
#include "tst_paper_dialog.moc"
