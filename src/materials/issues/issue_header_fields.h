#pragma once

#include "materials/issues/issue_note.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace yq {
class AppContext;
}

namespace yq::issues {

// The header of the site documents that move stock to a receiving unit
// (issue, return, borrowing): number, date, site with its picker, receiving
// unit, progress stage, picker (person), remark and maker. The unit, stage
// and picker boxes build their lists each time they are entered, from the
// site now in the site box; a typed text is kept as it is.
class IssueHeaderFields : public QWidget {
    Q_OBJECT
public:
    struct Captions {
        QString number = QStringLiteral("出库单号：");
        QString date = QStringLiteral("出库日期：");
        QString unit = QStringLiteral("领料部门");
        QString stage = QStringLiteral("分部工程或工程进度");
        QString picker = QStringLiteral("领料人：");
    };
    IssueHeaderFields(AppContext& ctx, Captions captions, QWidget* parent = nullptr);

    IssueHeader header() const;
    void setHeader(const IssueHeader& h);
    void clear();
    // A new document: the number shown, today's date and the maker.
    void startNew(const QString& number, const QDate& today, const QString& maker);
    void setNumber(const QString& number);
    void setDate(const QString& date);

    QLineEdit* numberBox() const { return m_txt[0]; }
    QLineEdit* dateBox() const { return m_txt[1]; }
    QComboBox* siteBox() const { return m_cmb[0]; }
    QComboBox* unitBox() const { return m_cmb[1]; }
    QComboBox* stageBox() const { return m_cmb[2]; }
    QComboBox* pickerBox() const { return m_cmb[3]; }
    QLineEdit* remarkBox() const { return m_txt[2]; }
    QLineEdit* makerBox() const { return m_txt[3]; }

    // The site picker button (cmdgd): the sites of the user's scope.
    void pickSite();

signals:
    // A header field got the focus: the line editors close.
    void entered();

private:
    void fillUnits();
    void fillStages();
    void fillPickers();
    int siteNumber() const;

    AppContext& m_ctx;
    QLineEdit* m_txt[4] = {};
    QComboBox* m_cmb[4] = {};
    QDateEdit* m_picker = nullptr;
};

// The large centred title of a note panel ("材料出库单").
QLabel* noteTitle(const QString& text, QWidget* parent);

} // namespace yq::issues
