#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace yq {

class AppContext;

inline const QString kImportExplanation = QStringLiteral(
    "说明：鼠标双击列表中导入数据模板文件，打开后将要导入的数据输入或复制到模板中点击保存退出模板文件（或者点击打开导入文件目录，"
    "打开目录后，然后在列表中选择要导入的Excel文件），点击确定。");
inline const QString kAttendanceImportExplanation = QStringLiteral(
    "说明：鼠标双击列表中导入数据模板文件：员工考勤导入数据模板，打开后将要导入的数据输入或复制到模板中点击保存退出模板文件（或者点击"
    "打开导入文件目录，打开目录后，然后在列表中选择要导入的Excel文件），点击确定。");

// The spreadsheet-file picker of the imports (数据库恢复): lists the import
// templates of the Module folder, opens one by double-click for filling in,
// browses any other folder, and hands back the chosen file.
class SheetFilePicker : public QDialog {
    Q_OBJECT
public:
    explicit SheetFilePicker(AppContext& ctx, QWidget* parent = nullptr);

    void setExplanation(const QString& text);
    // Lists the workbooks (*.xls, *.xlsx) of a folder of the resources and
    // of its sub-folders, its own first; a missing folder lists nothing.
    void LoadMoren(const QString& folder);
    // Appends the entries of a folder tree matching the pattern ("*.xls",
    // "*.*" for everything) to the list: a folder's own entries first, then
    // each sub-folder's, depth first. Linked folders are listed but not
    // entered, so a link to a parent cannot loop. Adds to the counts and
    // returns the total size in bytes of the entries listed.
    qint64 FindFilesAPI(const QString& path, const QString& pattern, qint64& files, qint64& folders);

    // ImportFile: the full path chosen and confirmed with OK; "" when the
    // window was closed any other way.
    QString importFile() const { return m_confirmed ? m_choice : QString(); }

private:
    void browse();
    void confirm();

    AppContext& m_ctx;
    QListWidget* m_list;
    QPlainTextEdit* m_counts;
    QLabel* m_explanation;
    QString m_choice;
    bool m_confirmed = false;
};

// What every import does to pick its workbook: the picker with its
// captions and explanation, listing the Module folder, shown modally.
// Returns ImportFile.
QString ChooseImportFile(AppContext& ctx, const QString& explanation = kImportExplanation, QWidget* parent = nullptr);

} // namespace yq
