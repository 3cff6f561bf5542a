#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QLineEdit;

namespace yq {

// The special-character dialog (特殊符号): 100 buttons in ten rows of ten;
// each click appends its character to the target field (the material
// window's 规格 field). It stays open for more characters.
class SymbolDialog : public QDialog {
    Q_OBJECT
public:
    explicit SymbolDialog(QLineEdit* target, QWidget* parent = nullptr);
    // The 100 characters, row by row.
    static const QStringList& symbols();

private:
    QPointer<QLineEdit> m_target;
};

} // namespace yq
