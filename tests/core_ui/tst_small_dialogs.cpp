// The date dialog, the symbol dialog and the end-of-run window sweep.
#include "support/app_fixture.h"
#include "ui/date_dialog.h"
#include "ui/symbol_dialog.h"
#include "ui/window_sweep.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

using namespace yq;

namespace {

// A window that records its closing and may refuse it.
class Window : public QWidget {
public:
    Window(QStringList& log, QString name, bool refuse) : m_log(log), m_name(std::move(name)), m_refuse(refuse) {}

protected:
    void closeEvent(QCloseEvent* e) override
    {
        m_log << m_name;
        if (m_refuse)
            e->ignore();
    }

private:
    QStringList& m_log;
    QString m_name;
    bool m_refuse;
};

} // namespace

class TstSmallDialogs : public QObject {
    Q_OBJECT

private slots:
    void datePicked()
    {
        test::AppFixture f;
        QLineEdit field("2022-12-31");
        f.modal.steps << [](QDialog& d) {
            auto* cal = d.findChild<QCalendarWidget*>("MonthView1");
            if (!cal || cal->selectedDate() != QDate(2023, 1, 5)) // opens on today
                return -1;
            emit cal->clicked(QDate(2023, 1, 12));
            return d.result();
        };
        QVERIFY(pickDateInto(f.ctx, &field));
        QCOMPARE(field.text(), QString("2023-01-12"));
        QCOMPARE(f.modal.shownNames, QStringList{"日期"});
    }

    void dateDialogClosedChangesNothing()
    {
        test::AppFixture f;
        QLineEdit field("2022-12-31");
        f.modal.steps << [](QDialog& d) {
            emit d.findChild<QCalendarWidget*>("MonthView1")->clicked(QDate(2023, 1, 20));
            return d.result();
        };
        QVERIFY(pickDateInto(f.ctx, &field));
        // Closed by its close box: neither today nor the earlier pick is written.
        f.modal.steps << [](QDialog&) { return int(QDialog::Rejected); };
        QVERIFY(!pickDateInto(f.ctx, &field));
        QCOMPARE(field.text(), QString("2023-01-20"));
        QLineEdit empty;
        f.modal.steps << [](QDialog&) { return int(QDialog::Rejected); };
        QVERIFY(!pickDateInto(f.ctx, &empty));
        QCOMPARE(empty.text(), QString());
    }

    void symbolsAppend()
    {
        QCOMPARE(SymbolDialog::symbols().size(), 100);
        QCOMPARE(SymbolDialog::symbols().first(), QString("㈠"));
        QCOMPARE(SymbolDialog::symbols().at(10), QString("①"));
        QCOMPARE(SymbolDialog::symbols().last(), QString("※"));
        QLineEdit spec("Φ12");
        SymbolDialog d(&spec);
        QCOMPARE(d.objectName(), QString("特殊符号"));
        QCOMPARE(d.windowTitle(), QString("特殊符号"));
        for (int i : {10, 11, 12})
            d.findChild<QToolButton*>(QString("Cmd(%1)").arg(i))->click();
        QCOMPARE(spec.text(), QString("Φ12①②③"));
    }

    void sweepClosesLastOpenedFirst()
    {
        QStringList log;
        Window a(log, "a", false), b(log, "b", false), c(log, "c", false);
        a.show();
        b.show();
        c.show();
        int ended = 0;
        QVERIFY(UnloadAllForms(false, [&] { ++ended; }));
        QCOMPARE(log, (QStringList{"c", "b", "a"}));
        QCOMPARE(ended, 0); // the caller ends the program
        QVERIFY(!a.isVisible() && !b.isVisible() && !c.isVisible());
    }

    void sweepEndsTheProgramWhenAWindowStays()
    {
        QStringList log;
        Window a(log, "a", false), stubborn(log, "stubborn", true), c(log, "c", false);
        a.show();
        stubborn.show();
        c.show();
        int ended = 0;
        QVERIFY(!UnloadAllForms(false, [&] { ++ended; }));
        QCOMPARE(log, (QStringList{"c", "stubborn", "a"})); // the refusal did not stop the sweep
        QCOMPARE(ended, 1);
        stubborn.hide();
        QVERIFY(UnloadAllForms(true, [&] { ++ended; }));
        QCOMPARE(ended, 2); // forced: ends even with every window closed
    }
};

QTEST_MAIN(TstSmallDialogs)
#include "tst_small_dialogs.moc"
