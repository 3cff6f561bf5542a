#include "suppliers/master/settlement_frame.h"

#include "seams/clock.h"
#include "session/app_context.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace yq::suppliers {

SettlementFrame::SettlementFrame(AppContext& ctx, const SupplierPickers& pickers, QWidget* parent)
    : QWidget(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("Picture2"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("TobarJS"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const char* caption : {"结算", "删除结算", "删除", "查询", "刷新", "预览"})
        bar->addAction(QString::fromUtf8(caption));
    layout->addWidget(bar);
    auto* fields = new QGridLayout;
    layout->addLayout(fields);
    int at = 0;
    const auto place = [&](QWidget* w, const QString& name) {
        w->setObjectName(name);
        fields->addWidget(w, at / 4, at % 4);
        ++at;
    };
    for (int i = 0; i <= 4; ++i) {
        auto* box = new QComboBox(this);
        box->setEditable(true);
        place(box, QStringLiteral("CmbJS(%1)").arg(i));
    }
    for (int i = 0; i <= 5; ++i)
        place(new QLineEdit(this), QStringLiteral("TxtJS(%1)").arg(i));
    for (const char* name : {"TxtBh", "TxtBank", "TxtBankNo", "TxtRq(0)", "TxtRq(1)"})
        place(new QLineEdit(this), QString::fromLatin1(name));
    for (const char* name : {"DTPJS", "DTPSJ(0)", "DTPSJ(1)"}) {
        auto* date = new QDateEdit(this);
        date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        date->setCalendarPopup(true);
        place(date, QString::fromLatin1(name));
    }
    auto* pick = new QPushButton(QStringLiteral("..."), this);
    place(pick, QStringLiteral("cmdgys(2)"));
    pick->setEnabled(bool(pickers.supplier));
    connect(pick, &QPushButton::clicked, this, [this, &pickers] {
        if (!pickers.supplier)
            return;
        auto* box = findChild<QComboBox*>(QStringLiteral("CmbJS(1)"));
        box->setCurrentIndex(-1);
        box->setEditText(pickers.supplier(m_ctx, 3, this));
    });
    layout->addStretch();
}

void SettlementFrame::reset()
{
    for (QComboBox* box : findChildren<QComboBox*>()) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(edit->parentWidget()) && edit->parentWidget() == this)
            edit->clear();
    for (QDateEdit* date : findChildren<QDateEdit*>())
        date->setDate(m_ctx.clock().today());
}

} // namespace yq::suppliers
