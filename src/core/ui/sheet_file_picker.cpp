#include "ui/sheet_file_picker.h"

#include "seams/file_chooser.h"
#include "seams/modal_runner.h"
#include "seams/prompt.h"
#include "seams/shell.h"
#include "session/app_context.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

namespace yq {

SheetFilePicker::SheetFilePicker(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("数据库恢复"));
    setWindowTitle(QStringLiteral("请选择要导入的数据文件"));
    const auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    auto* title = static_cast<QLabel*>(named(new QLabel(QStringLiteral("导入Excel数据列表"), this), "Label2"));
    m_list = static_cast<QListWidget*>(named(new QListWidget(this), "List1"));
    m_explanation = static_cast<QLabel*>(named(new QLabel(this), "Label1"));
    m_explanation->setWordWrap(true);
    auto* countsTitle = named(new QLabel(QStringLiteral("列表情况："), this), "Label3");
    m_counts = static_cast<QPlainTextEdit*>(named(new QPlainTextEdit(this), "Text1"));
    m_counts->setReadOnly(true);
    m_counts->setMaximumHeight(70);
    auto* pattern = static_cast<QComboBox*>(named(new QComboBox(this), "Combo1"));
    pattern->setEditable(true);
    pattern->setEditText(QStringLiteral("*.xls"));
    auto* browseButton = named(new QPushButton(QStringLiteral("打开文件目录"), this), "Command1");
    auto* ok = named(new QPushButton(QStringLiteral("确定"), this), "cmdok");

    auto* layout = new QGridLayout(this);
    layout->addWidget(title, 0, 0, 1, 3);
    layout->addWidget(m_list, 1, 0, 1, 3);
    layout->addWidget(m_explanation, 2, 0, 1, 3);
    layout->addWidget(countsTitle, 3, 0);
    layout->addWidget(m_counts, 4, 0, 1, 3);
    layout->addWidget(pattern, 5, 0);
    layout->addWidget(browseButton, 5, 1);
    layout->addWidget(ok, 5, 2);
    resize(640, 480);

    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            m_choice = item->text();
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_choice = item->text();
        // The user fills the template in his spreadsheet program.
        if (Shell* shell = m_ctx.shell())
            shell->open(item->text());
    });
    connect(static_cast<QPushButton*>(browseButton), &QPushButton::clicked, this, &SheetFilePicker::browse);
    connect(static_cast<QPushButton*>(ok), &QPushButton::clicked, this, &SheetFilePicker::confirm);
}

void SheetFilePicker::setExplanation(const QString& text)
{
    m_explanation->setText(text);
}

void SheetFilePicker::LoadMoren(const QString& folder)
{
    qint64 files = 0;
    qint64 folders = 0;
    FindFilesAPI(m_ctx.paths().resourceFile(folder), QStringLiteral("*.xls"), files, folders);
}

qint64 SheetFilePicker::FindFilesAPI(const QString& path, const QString& pattern, qint64& files, qint64& folders)
{
    QDir dir(path);
    if (!dir.exists())
        return 0;
    // "*.*" means every entry; "*.xls" takes the newer "*.xlsx" along, as
    // the desktop's own matching does.
    QStringList filters{pattern};
    if (pattern == QLatin1String("*.*"))
        filters = {QStringLiteral("*")};
    else if (pattern.compare(QLatin1String("*.xls"), Qt::CaseInsensitive) == 0)
        filters << QStringLiteral("*.xlsx");
    qint64 total = 0;
    const QFileInfoList matches =
        dir.entryInfoList(filters, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& f : matches) {
        total += f.isFile() ? f.size() : 0;
        ++files;
        m_list->addItem(QDir::toNativeSeparators(f.absoluteFilePath()));
    }
    const QFileInfoList subfolders =
        dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    folders += subfolders.size();
    for (const QFileInfo& sub : subfolders)
        total += FindFilesAPI(sub.absoluteFilePath(), pattern, files, folders);
    return total;
}

void SheetFilePicker::browse()
{
    FileChooser* chooser = m_ctx.fileChooser();
    const QString folder = chooser ? chooser->folder(this, QString(), QString()) : QString();
    if (folder.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_list->clear();
    qint64 files = 0;
    qint64 folders = 0;
    const qint64 total = FindFilesAPI(folder, QStringLiteral("*.*"), files, folders);
    QLocale c(QLocale::C);
    c.setNumberOptions(QLocale::DefaultNumberOptions); // thousands commas
    m_counts->setPlainText(QStringLiteral("查找到的文件数：%1个  \n查找的目录数：%2个  \n文件大小总共为：%3字节")
                               .arg(files)
                               .arg(folders + 1) // the browsed folder counts too
                               .arg(c.toString(total)));
    QApplication::restoreOverrideCursor();
}

void SheetFilePicker::confirm()
{
    if (m_choice.isEmpty()) {
        m_ctx.prompt().message(QStringLiteral("请在列表中选择数据！"), kAppTitle);
        return;
    }
    m_confirmed = true;
    accept();
}

QString ChooseImportFile(AppContext& ctx, const QString& explanation, QWidget* parent)
{
    SheetFilePicker picker(ctx, parent);
    picker.setExplanation(explanation);
    picker.LoadMoren(QStringLiteral("Module"));
    ctx.modalRunner().run(picker);
    return picker.importFile();
}

} // namespace yq
