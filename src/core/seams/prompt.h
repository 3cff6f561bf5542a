#pragma once

#include <QString>

namespace yq {

inline const QString kPromptCaption = QStringLiteral("砚桥云提示");
// The program's title: the caption of the few boxes that carry it instead.
inline const QString kAppTitle = QStringLiteral("砚桥云");

// Message boxes. Windows and helpers ask through this so that tests can
// script the answers; a prompt a test did not expect fails the test.
class Prompt {
public:
    enum class Icon { None, Information, Warning, Critical, Question };

    virtual ~Prompt() = default;
    // A message with an OK button.
    virtual void message(const QString& text, const QString& caption = kPromptCaption,
                         Icon icon = Icon::Information) = 0;
    // A Yes/No question; true for Yes.
    virtual bool ask(const QString& text, const QString& caption = kPromptCaption) = 0;
};

} // namespace yq
