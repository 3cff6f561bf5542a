#pragma once

#include "pickers/line_import/import_codes.h"
#include "pickers/line_import/line_import.h"

#include <QDialog>

#include <array>

class QAction;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

namespace yq {
class AppContext;
class ListGrid;
class LineSink;
}

namespace yq::pickers {

struct Listing;

// 导入 (caption "导入窗口"): lists the lines of a source document for the
// import code its caller gave, and hands each double-clicked line (or the
// chosen document's number) to the caller's sink. It stays open for more
// lines until closed; the invoice codes close after one choice.
class LineImportDialog : public QDialog {
    Q_OBJECT
public:
    LineImportDialog(AppContext& ctx, const LineImportRequest& request, LineSink* sink, QWidget* parent = nullptr);

    // Toolbar buttons 1 to 3.
    void query();
    void reset();
    // Double-click on the list: hands back the current row.
    void copyCurrent();
    // The category (2) or name (3) combo is opened: its list from the source
    // document; false (with the message) while no number is given.
    bool fillFilterList(int index);
    void pickNumber();
    void pickSite();

private:
    void buildLayout();
    void applyPresets();
    // Lists the source by the dialog's inputs.
    void list();
    void showListing(const Listing& listing);
    bool needsNumber() const;
    void keywordChanged();

    AppContext& m_ctx;
    const ImportCode* m_code;
    LineImportRequest m_request;
    LineSink* m_sink;

    QAction* m_queryAction = nullptr;
    QAction* m_resetAction = nullptr;
    std::array<QLabel*, 4> m_label{};    // Label1(0) … Label1(3)
    std::array<QComboBox*, 4> m_cmb{};   // Cmb(0) … Cmb(3)
    QToolButton* m_cmdgd = nullptr;
    QToolButton* m_cmdbh = nullptr;
    QLabel* m_labMh0 = nullptr;
    QLabel* m_labMh1 = nullptr;
    QLabel* m_labMh4 = nullptr;
    QLineEdit* m_txtMh = nullptr;
    QFrame* m_frm = nullptr;
    std::array<QLineEdit*, 2> m_txtFind{};
    std::array<QDateEdit*, 2> m_dtp{};
    ListGrid* m_msf = nullptr;

    // The number the list on the screen was made from: what a copied line
    // records, whatever the number box holds by then.
    QString m_listedNumber;
};

} // namespace yq::pickers
