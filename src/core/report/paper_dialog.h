#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace yq {

class AppContext;

// The paper choice before a document prints (打印纸张选择): plain A4 or
// 241 mm continuous paper for dot-matrix printers. It opens with A4 chosen.
class PaperChoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit PaperChoiceDialog(AppContext& ctx, QWidget* parent = nullptr);
    // 0 A4, 1 continuous paper: the option chosen now.
    int choice() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    AppContext& m_ctx;
    QRadioButton* m_a4;
    QRadioButton* m_continuous;
    QPushButton* m_help;
};

// Shows the dialog; confirming it sets the context's ZsPrint, closing it
// any other way leaves ZsPrint as it was. Returns ZsPrint afterwards.
int ChoosePaper(AppContext& ctx, QWidget* parent = nullptr);

} // namespace yq
