#pragma once

#include <QDialog>
#include <QList>

class QAction;
class QCloseEvent;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace yq {
class AppContext;
class AttachmentPanel;
class ListGrid;
}

namespace yq::office {

struct NoticeWrite;

// "信息发布管理" (FrmNews): the signed-in user composes, publishes, edits and
// deletes his own notices, picks their recipients by user group and keeps
// their attachments.
class NewsWindow : public QDialog {
    Q_OBJECT
public:
    explicit NewsWindow(AppContext& ctx, QWidget* parent = nullptr);

    enum class Mode { Idle, Adding, Editing, Deleting };
    Mode mode() const { return m_mode; }
    bool editMode() const { return m_editMode; }

    // Toolbar keys 1 to 5: 添加, 保存, 删除, 刷新, 退出.
    void toolbarClick(int key);
    // A click on one of the two notice lists (0 published, 1 waiting).
    void chooseNotice(int list, int row);
    void chooseGroup(const QString& group);
    void addTickedRecipients(); // "确定"
    void deleteRecipientRow();  // "删除行"
    void loadNoticeLists();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPanel(QWidget* panel);
    void clearFields();
    void setKeys(bool add, bool save, bool del, bool refresh);
    bool anyTicked() const;
    void tickAll(bool on);
    void save();
    void remove();
    // After a save or delete: the lists again and empty fields, or the refusal.
    void finishWrite(const NoticeWrite& w);

    AppContext& m_ctx;
    Mode m_mode = Mode::Idle;
    bool m_editMode = false;
    QList<QAction*> m_keys;
    QTabWidget* m_tabs = nullptr;
    ListGrid* m_lists[2] = {};
    QWidget* m_panel = nullptr;
    QLineEdit* m_number = nullptr;
    QLineEdit* m_title = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QLineEdit* m_publisher = nullptr;
    QLineEdit* m_date = nullptr;
    QDateEdit* m_datePicker = nullptr;
    QComboBox* m_state = nullptr;
    QComboBox* m_group = nullptr;
    QListWidget* m_users = nullptr;
    QRadioButton* m_tickAll = nullptr;
    QRadioButton* m_untickAll = nullptr;
    ListGrid* m_recipients = nullptr;
    QLineEdit* m_readBy = nullptr;
    AttachmentPanel* m_files = nullptr;
};

} // namespace yq::office
