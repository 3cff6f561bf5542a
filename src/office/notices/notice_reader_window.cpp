#include "office/notices/notice_reader_window.h"

#include "files/attachments.h"
#include "seams/clock.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/field_events.h"
#include "ui/list_fill.h"
#include "ui/list_grid.h"
#include "ui/screen_fit.h"
#include "util/date_text.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace yq::office {

namespace {

// The list carries the text too (hidden), as the detail boxes read it by position.
const QString kListFormat = QStringLiteral("^序号|^信息编号|<信息名称|内容|^发布人|^登记日期");
const QString kFilesFormat = QStringLiteral("^序号|^编号|^文件名称|^后缀名|^上传日期|^上传人|^工地名称");
const QString kDay = QStringLiteral("yyyy-MM-dd");
const QString kBadDate = QStringLiteral("日期格式输入不正确，正确格式\n应为( ####-##-##)。");

} // namespace

NoticeReaderWindow::NoticeReaderWindow(AppContext& ctx, Kind kind, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_kind(kind)
{
    const bool history = kind == Kind::History;
    setObjectName(history ? QStringLiteral("FrmNewsShow2") : QStringLiteral("FrmNewsShow"));
    setWindowTitle(history ? QStringLiteral("我的消息") : QStringLiteral("信息"));
    auto* outer = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    if (history) {
        auto* conditions = new QGridLayout;
        conditions->addWidget(new QLabel(QStringLiteral("发布人："), this), 0, 0);
        m_publisher = new QComboBox(this);
        m_publisher->setObjectName(QStringLiteral("Cmb"));
        m_publisher->setEditable(true);
        m_publisher->setInsertPolicy(QComboBox::NoInsert);
        conditions->addWidget(m_publisher, 0, 1, 1, 2);
        const char* captions[] = {"开始日期：", "结束日期："};
        for (int i = 0; i < 2; ++i) {
            conditions->addWidget(new QLabel(QString::fromUtf8(captions[i]), this), i + 1, 0);
            m_dates[i] = new QLineEdit(this);
            m_dates[i]->setObjectName(QStringLiteral("Txtfind(%1)").arg(i));
            auto* picker = new QDateEdit(ctx.clock().today(), this);
            picker->setObjectName(QStringLiteral("DTP(%1)").arg(i));
            picker->setCalendarPopup(true);
            picker->setDisplayFormat(kDay);
            QLineEdit* box = m_dates[i];
            connect(picker, &QDateEdit::dateChanged, this, [box](const QDate& d) { box->setText(d.toString(kDay)); });
            conditions->addWidget(m_dates[i], i + 1, 1);
            conditions->addWidget(picker, i + 1, 2);
        }
        auto* find = new QPushButton(QStringLiteral("查询"), this);
        find->setObjectName(QStringLiteral("Button1"));
        conditions->addWidget(find, 3, 1, 1, 2);
        left->addLayout(conditions);
        onFocusIn(m_publisher, [this] {
            FillCombo(m_ctx.db(), m_publisher, QStringLiteral("select distinct PersonName from 用户表"));
        });
        connect(find, &QPushButton::clicked, this, &NoticeReaderWindow::query);
    }
    m_list = new ListGrid(QStringLiteral("MSF"), kListFormat, this);
    m_list->setColWidthsTwips({500, 1900, 2000, 0, 900, 1100});
    m_list->setColumnHidden(3, true);
    left->addWidget(m_list, 1);
    auto* leftBox = new QWidget(this);
    leftBox->setLayout(left);
    leftBox->setMaximumWidth(620);
    outer->addWidget(leftBox);

    auto* right = new QGridLayout;
    const char* labels[] = {"信息编号：", "信息名称：", "", "信息发布人：", "发布日期："};
    int row = 0;
    for (int i : {0, 1, 3, 4}) {
        m_fields[i] = new QLineEdit(this);
        m_fields[i]->setObjectName(QStringLiteral("TxtNews(%1)").arg(i));
        m_fields[i]->setReadOnly(true);
        right->addWidget(new QLabel(QString::fromUtf8(labels[i]), this), row, 0);
        right->addWidget(m_fields[i], row++, 1);
    }
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("TxtNews(2)"));
    m_text->setReadOnly(true);
    right->addWidget(m_text, row++, 0, 1, 2);
    auto* moves = new QHBoxLayout;
    const char* buttons[] = {"上一条", "下一条", "打印", "查看"};
    const int indexes[] = {0, 1, 2, 4};
    QPushButton* made[4];
    for (int i = 0; i < 4; ++i) {
        made[i] = new QPushButton(QString::fromUtf8(buttons[i]), this);
        made[i]->setObjectName(QStringLiteral("Cmd(%1)").arg(indexes[i]));
        moves->addWidget(made[i]);
    }
    made[2]->setVisible(history);
    right->addLayout(moves, row++, 0, 1, 2);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("TabStrip1"));
    m_files = new ListGrid(QStringLiteral("MSFFj"), kFilesFormat, tabs);
    m_files->setColWidthsTwips({600, 1800, 2000, 1500, 1500, 1500, 2000});
    tabs->addTab(m_files, QStringLiteral("证件附件"));
    right->addWidget(tabs, row, 0, 1, 2);
    right->setRowStretch(1 + 3, 2);
    right->setRowStretch(row, 1);
    outer->addLayout(right, 1);

    connect(m_list, &QAbstractItemView::clicked, this, [this] { showNotice(m_list->currentRow()); });
    connect(made[0], &QPushButton::clicked, this, &NoticeReaderWindow::previous);
    connect(made[1], &QPushButton::clicked, this, &NoticeReaderWindow::next);
    connect(made[2], &QPushButton::clicked, this, &NoticeReaderWindow::print);
    connect(made[3], &QPushButton::clicked, this, &NoticeReaderWindow::openAttachment);
    connect(m_files, &ListGrid::rowDoubleClicked, this, &NoticeReaderWindow::openAttachment);

    listNotices();
    fitToScreen(this, {1180, 720});
}

void NoticeReaderWindow::query()
{
    for (QLineEdit* box : m_dates)
        if (!box->text().isEmpty() && storedDate(box->text()).isEmpty()) {
            m_ctx.prompt().message(kBadDate);
            box->setFocus();
            return;
        }
    listNotices();
}

void NoticeReaderWindow::listNotices()
{
    ReceivedFilter filter;
    filter.unreadOnly = m_kind == Kind::Unread;
    if (m_publisher) {
        filter.publisher = m_publisher->currentText();
        filter.fromDate = storedDate(m_dates[0]->text());
        filter.toDate = storedDate(m_dates[1]->text());
    }
    const ReceivedList list = listReceivedNotices(m_ctx.db(), m_ctx.session().curUserName, filter);
    m_notices = list.rows;
    const QSignalBlocker quiet(m_list);
    m_list->clearRows();
    QList<QStringList> rows;
    for (const ReceivedNotice& n : m_notices)
        rows.append({n.number, n.title, n.text, n.publisher, n.date});
    m_list->appendRows(rows);
    // The first notice is shown, and so marked read, at once.
    showNotice(1);
}

void NoticeReaderWindow::showNotice(int n)
{
    if (n < 1 || n > m_notices.size())
        return;
    {
        const QSignalBlocker quiet(m_list);
        m_list->setCurrentRow(n);
    }
    m_position = n;
    const ReceivedNotice& notice = m_notices[n - 1];
    m_fields[0]->setText(notice.number);
    m_fields[1]->setText(notice.title);
    m_text->setPlainText(QStringLiteral("    ") + notice.text);
    m_fields[3]->setText(notice.publisher);
    m_fields[4]->setText(notice.date);
    m_files->clearRows();
    const AttachmentList files = ListAttachments(m_ctx.db(), notice.number);
    for (const AttachmentRow& a : files.rows)
        m_files->appendRow({a.id, a.name, a.ext, a.uploaded.toString(kDay), a.uploader, a.site});
    if (!files.ok)
        reportFileResult(m_ctx.prompt(), FileResult::failure(files.error));
    markNoticeRead(m_ctx.db(), m_ctx.session().curUserName, notice.number, m_ctx.clock().today());
}

void NoticeReaderWindow::previous()
{
    if (m_position > 1)
        --m_position;
    showNotice(m_position);
}

void NoticeReaderWindow::next()
{
    if (m_position < m_notices.size())
        ++m_position;
    showNotice(m_position);
}

void NoticeReaderWindow::openAttachment()
{
    const int row = m_files->currentRow();
    if (row < 1 || m_files->text(row, 0).isEmpty() || !m_ctx.shell())
        return;
    const FileResult opened = OpenAttachment(m_ctx.db(), m_ctx.paths(), *m_ctx.shell(), m_files->text(row, 1),
                                             m_files->text(row, 2), m_files->text(row, 3));
    reportFileResult(m_ctx.prompt(), opened, kAttachmentNotFound);
}

void NoticeReaderWindow::print()
{
    if (m_fields[0]->text().trimmed().isEmpty())
        return;
    const ReceivedNotice shown{m_fields[0]->text(), m_fields[1]->text(), m_text->toPlainText(), m_fields[3]->text(),
                               storedDate(m_fields[4]->text())};
    if (printNotice(m_ctx, shown) == NoticePrint::ReportFailed)
        m_ctx.prompt().message(QStringLiteral("打印失败！"));
}

} // namespace yq::office
