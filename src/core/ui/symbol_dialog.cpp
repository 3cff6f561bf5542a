#include "ui/symbol_dialog.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

namespace yq {

namespace {

// Twips (1/1440 inch) of the original layout, at 96 dots per inch.
constexpr int twips(int t)
{
    return t / 15;
}

} // namespace

const QStringList& SymbolDialog::symbols()
{
    static const QStringList all = QStringLiteral(
        "㈠㈡㈢㈣㈤㈥㈦㈧㈨㈩"
        "①②③④⑤⑥⑦⑧⑨⑩"
        "ⅠⅡⅢⅣⅤⅥⅦⅧⅨⅩ"
        "±×÷∈√∝∞∠∥∧"
        "∨∩∪∫∮￥§μξπ"
        "兀ρΣτυΥφκωΩ"
        "бιЛФЭγ∏㎡㎝㎜"
        "㏕㎎㎏㎞㏎㏑▼▽◆◇"
        "○●⊙◎⊕⊿◢◣◤◥"
        "★☆▲△≒≡〓〒㏒※").split(QString(), Qt::SkipEmptyParts);
    return all;
}

SymbolDialog::SymbolDialog(QLineEdit* target, QWidget* parent) : QDialog(parent), m_target(target)
{
    setObjectName(QStringLiteral("特殊符号"));
    setWindowTitle(QStringLiteral("特殊符号"));
    const QStringList& chars = symbols();
    for (int i = 0; i < chars.size(); ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("Cmd(%1)").arg(i));
        b->setText(chars[i]);
        b->setGeometry(twips(120) + (i % 10) * twips(360), twips(120) + (i / 10) * twips(405), twips(375), twips(375));
        connect(b, &QToolButton::clicked, this, [this, ch = chars[i]] {
            if (m_target)
                m_target->setText(m_target->text() + ch);
        });
    }
    setFixedSize(twips(240) + 10 * twips(360), twips(240) + 10 * twips(405));
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().topLeft() + QPoint(twips(10025), twips(3675)));
}

} // namespace yq
