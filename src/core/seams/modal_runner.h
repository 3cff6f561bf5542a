#pragma once

class QDialog;

namespace yq {

// Shows dialogs modally. The program runs them for real; tests script what
// the user does inside each dialog and what it returns.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Shows the dialog modally and returns its result (QDialog::Accepted …).
    virtual int run(QDialog& dialog) = 0;
};

class ExecModalRunner : public ModalRunner {
public:
    int run(QDialog& dialog) override;
};

} // namespace yq
