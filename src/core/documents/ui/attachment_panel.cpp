#include "documents/ui/attachment_panel.h"

#include "db/db.h"
#include "files/attachments.h"
#include "seams/clock.h"
#include "seams/file_chooser.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_grid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace yq {

namespace {

const QString kHeader = QStringLiteral("^序号|^编号|^文件名称|^后缀名|^上传日期|^上传人|^工地名称");
const QString kUnsavedNew = QStringLiteral("您新增的单据还没有保存，请保存单据后，再上传附件！");
const QString kNoDocument = QStringLiteral("请添加或查询证件后再进行导入操作！");

enum Col { ColId = 1, ColName, ColExt, ColDate, ColUploader, ColSite };

QStringList gridRow(const AttachmentRow& a)
{
    return {a.id, a.name, a.ext, a.uploaded.toString(QStringLiteral("yyyy-MM-dd")), a.uploader, a.site};
}

} // namespace

AttachmentPanel::AttachmentPanel(AppContext& ctx, AttachmentRules rules, QWidget* parent)
    : QWidget(parent), m_ctx(ctx), m_rules(std::move(rules)),
      m_grid(new ListGrid(QStringLiteral("MSFFj"), kHeader, this)),
      m_add(new QPushButton(QStringLiteral("导入"), this)), m_open(new QPushButton(QStringLiteral("查看"), this)),
      m_delete(new QPushButton(QStringLiteral("删除"), this))
{
    m_grid->setColWidthsTwips({600, 1800, 2000, 1500, 1500, 1500, 2000});
    m_add->setObjectName(QStringLiteral("Cmd(1)"));
    m_open->setObjectName(QStringLiteral("Cmd(2)"));
    m_delete->setObjectName(QStringLiteral("Cmd(3)"));

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {m_add, m_open, m_delete})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);

    connect(m_add, &QPushButton::clicked, this, &AttachmentPanel::addFile);
    connect(m_open, &QPushButton::clicked, this, &AttachmentPanel::openCurrent);
    connect(m_delete, &QPushButton::clicked, this, &AttachmentPanel::deleteCurrent);
    connect(m_grid, &ListGrid::rowDoubleClicked, this, &AttachmentPanel::openCurrent);
}

void AttachmentPanel::setDocument(const QString& key, const QString& site)
{
    m_key = key.trimmed();
    m_site = site.trimmed();
}

void AttachmentPanel::setCanUpload(bool can)
{
    m_add->setEnabled(can);
}

void AttachmentPanel::setCanDelete(bool can)
{
    m_delete->setEnabled(can);
}

void AttachmentPanel::clear()
{
    m_grid->clearRows();
}

bool AttachmentPanel::reload()
{
    clear();
    if (m_key.isEmpty())
        return true;
    const AttachmentList list = ListAttachments(m_ctx.db(), m_key);
    QList<QStringList> rows;
    for (const AttachmentRow& a : list.rows)
        rows << gridRow(a);
    m_grid->appendRows(rows);
    if (!list.ok)
        reportFileResult(m_ctx.prompt(), FileResult::failure(list.error));
    return list.ok;
}

void AttachmentPanel::addFile()
{
    Prompt& prompt = m_ctx.prompt();
    if (m_unsavedNew) {
        prompt.message(kUnsavedNew);
        return;
    }
    if (m_key.isEmpty()) {
        prompt.message(kNoDocument);
        return;
    }
    FileChooser* chooser = m_ctx.fileChooser();
    const QString path = chooser ? chooser->openFile(this, QString(), QString(), m_rules.fileFilter) : QString();
    if (path.isEmpty())
        return;
    const AttachmentRow row{m_key, FileBaseName(path).trimmed(), FileExt(path).trimmed(), m_ctx.clock().today(),
                            m_ctx.session().curUserName.trimmed(), m_site};
    FileResult stored = SaveAttachments(m_ctx.db(), path, row, m_rules.maxBytes);
    if (stored.status == FileResult::Status::TooLarge && !m_rules.tooLargeMessage.isEmpty())
        stored.message = m_rules.tooLargeMessage;
    if (!stored.ok()) {
        reportFileResult(prompt, stored, kSaveAttachmentFailed);
        return;
    }
    // Listed only once stored, so a failed upload leaves no row behind.
    m_grid->appendRow(gridRow(row));
}

int AttachmentPanel::chosenRow() const
{
    const int row = m_grid->currentRow();
    return row >= 1 && !m_grid->text(row, 0).trimmed().isEmpty() ? row : 0;
}

void AttachmentPanel::openCurrent()
{
    const int row = chosenRow();
    Shell* shell = m_ctx.shell();
    if (row == 0 || !shell)
        return;
    const FileResult opened = OpenAttachment(m_ctx.db(), m_ctx.paths(), *shell, m_grid->text(row, ColId),
                                             m_grid->text(row, ColName), m_grid->text(row, ColExt));
    reportFileResult(m_ctx.prompt(), opened, kAttachmentNotFound);
}

void AttachmentPanel::deleteCurrent()
{
    const int row = chosenRow();
    if (row == 0)
        return;
    Db& db = m_ctx.db();
    switch (deleteAttachment(db, m_grid->text(row, ColId), m_grid->text(row, ColName), m_grid->text(row, ColExt),
                             m_ctx.session().curUserName.trimmed(), m_rules.deleteRule)) {
    case DeleteOutcome::NotUploader:
        m_ctx.prompt().message(kOnlyUploaderDeletes, kAppTitle);
        return;
    case DeleteOutcome::Failed:
        reportFileResult(m_ctx.prompt(), FileResult::failure(db.lastError()));
        return;
    case DeleteOutcome::Deleted:
    case DeleteOutcome::NotFound: // removed meanwhile by someone else: the row goes too
        break;
    }
    m_grid->removeRow(row);
    for (int r = row; r <= m_grid->dataRows(); ++r)
        m_grid->setText(r, 0, QString::number(r));
}

} // namespace yq
