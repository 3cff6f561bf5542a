#include "ui/text_limits.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

namespace yq {

namespace {

// Qt's own default, which means "no length set".
constexpr int kQtDefaultMaxLength = 32767;

class TextLimiter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Polish reaches every widget once before it is first shown.
        if (event->type() == QEvent::Polish)
            if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && edit->maxLength() == kQtDefaultMaxLength)
                edit->setMaxLength(kTypedTextLimit);
        return false;
    }
};

} // namespace

void limitTypedTexts(QCoreApplication* app)
{
    static const QString kName = QStringLiteral("yqTextLimiter");
    if (!app || app->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
        return;
    auto* limiter = new TextLimiter(app);
    limiter->setObjectName(kName);
    app->installEventFilter(limiter);
}

} // namespace yq
