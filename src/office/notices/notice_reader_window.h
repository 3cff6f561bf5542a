#pragma once

#include "office/notices/notices.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace yq {
class AppContext;
class ListGrid;
}

namespace yq::office {

// The two windows that show a user the notices addressed to him, one at a
// time, and mark each shown notice read: "我的消息" (FrmNewsShow2, his whole
// history with a publisher and date filter and printing) and "信息"
// (FrmNewsShow, only the unread ones, opened from the new-notice alert).
class NoticeReaderWindow : public QDialog {
    Q_OBJECT
public:
    enum class Kind { History, Unread };
    NoticeReaderWindow(AppContext& ctx, Kind kind, QWidget* parent = nullptr);

    // Fills the list (the history with the boxes' conditions) and shows the
    // first notice, which marks it read.
    void listNotices();
    // "查询" of the history: the date boxes must hold dates.
    void query();
    // Shows notice n (1 …) of the list; nothing outside the list.
    void showNotice(int n);
    void previous();
    void next();
    void openAttachment();
    void print();
    int position() const { return m_position; }

private:
    AppContext& m_ctx;
    Kind m_kind;
    int m_position = 0;
    QList<ReceivedNotice> m_notices;
    ListGrid* m_list = nullptr;
    QLineEdit* m_fields[5] = {};
    QPlainTextEdit* m_text = nullptr;
    QComboBox* m_publisher = nullptr;
    QLineEdit* m_dates[2] = {};
    ListGrid* m_files = nullptr;
};

} // namespace yq::office
