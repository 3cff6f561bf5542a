#include "site/logs/log_attachments.h"

#include "files/attachments.h"
#include "seams/clock.h"
#include "seams/file_chooser.h"
#include "seams/prompt.h"
#include "session/app_context.h"
#include "ui/list_grid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace yq::site {

namespace {

constexpr qint64 kLogFileLimit = 10 * kMiB;

} // namespace

LogAttachmentPanel::LogAttachmentPanel(AppContext& ctx, QWidget* parent) : QWidget(parent), m_ctx(ctx)
{
    auto* layout = new QVBoxLayout(this);
    m_grid = new ListGrid(QStringLiteral("MSFFj"), QStringLiteral("^序号|^编号|^文件名称|^后缀名|^上传日期|^上传人|^工地名称"),
                          this);
    layout->addWidget(m_grid, 1);
    auto* keys = new QHBoxLayout;
    const char* captions[] = {"导入", "查看", "删除"};
    QPushButton* buttons[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        buttons[i]->setObjectName(QStringLiteral("Cmd(%1)").arg(i + 1));
        keys->addWidget(buttons[i]);
    }
    keys->addStretch();
    layout->addLayout(keys);
    m_add = buttons[0];
    m_remove = buttons[2];
    connect(buttons[0], &QPushButton::clicked, this, &LogAttachmentPanel::add);
    connect(buttons[1], &QPushButton::clicked, this, &LogAttachmentPanel::view);
    connect(buttons[2], &QPushButton::clicked, this, &LogAttachmentPanel::remove);
    connect(m_grid, &ListGrid::rowDoubleClicked, this, &LogAttachmentPanel::view);
    clearGrid();
}

void LogAttachmentPanel::clearGrid()
{
    m_grid->clearRows();
    m_grid->setFormat(QStringLiteral("^序号|^编号|^文件名称|^后缀名|^上传日期|^上传人|^工地名称"));
    m_grid->setColWidthsTwips({600, 1800, 2000, 1500, 1500, 1500, 2000});
}

void LogAttachmentPanel::list()
{
    clearGrid();
    if (!m_owner)
        return;
    const AttachmentList files = ListAttachments(m_ctx.db(), m_owner->attachmentId());
    QList<QStringList> rows;
    for (const AttachmentRow& f : files.rows)
        rows.append({f.id, f.name, f.ext, f.uploaded.toString(QStringLiteral("yyyy-MM-dd")), f.uploader, f.site});
    m_grid->appendRows(rows);
    if (!files.ok)
        m_ctx.prompt().message(files.error, QStringLiteral("Error"), Prompt::Icon::Information);
}

void LogAttachmentPanel::setChangeable(bool on)
{
    m_add->setEnabled(on);
    m_remove->setEnabled(on);
}

void LogAttachmentPanel::add()
{
    if (!m_owner) {
        m_ctx.prompt().message(QStringLiteral("请添加或查询证件后再进行导入操作！"));
        return;
    }
    FileChooser* chooser = m_ctx.fileChooser();
    if (!chooser)
        return;
    const QString path = chooser->openFile(
        this, QStringLiteral("导入"), {},
        QStringLiteral("图片文件 (*.jpg *.png *.jpeg *.bmp *.gif);;所有文件 (*)"));
    if (path.isEmpty())
        return;
    const AttachmentRow row{m_owner->attachmentId(), FileBaseName(path), FileExt(path), m_ctx.clock().today(),
                            m_ctx.session().curUserName, m_owner->site};
    const FileResult stored = SaveAttachments(m_ctx.db(), path, row, kLogFileLimit);
    reportFileResult(m_ctx.prompt(), stored, kSaveAttachmentFailed);
    if (stored.ok())
        list();
}

void LogAttachmentPanel::view()
{
    const int row = m_grid->currentRow();
    if (row < 1 || m_grid->text(row, 0).isEmpty() || !m_ctx.shell())
        return;
    const FileResult opened = OpenAttachment(m_ctx.db(), m_ctx.paths(), *m_ctx.shell(), m_grid->text(row, 1),
                                             m_grid->text(row, 2), m_grid->text(row, 3));
    reportFileResult(m_ctx.prompt(), opened, kAttachmentNotFound);
}

void LogAttachmentPanel::remove()
{
    const int row = m_grid->currentRow();
    if (row < 1 || m_grid->text(row, 0).isEmpty())
        return;
    const DeleteOutcome gone = deleteAttachment(m_ctx.db(), m_grid->text(row, 1), m_grid->text(row, 2),
                                                m_grid->text(row, 3), m_ctx.session().curUserName, DeleteRule::AnyUser);
    if (gone == DeleteOutcome::Failed) {
        m_ctx.prompt().message(QStringLiteral("删除附件失败：") + m_ctx.db().lastError());
        return;
    }
    list();
}

} // namespace yq::site
