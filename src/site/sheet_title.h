#pragma once

#include <QFont>
#include <QLabel>

namespace yq::site {

// The large bold heading of a paper-like record sheet ("施工日志", "进度计划单").
inline QLabel* sheetTitle(const QString& text, QWidget* parent)
{
    auto* title = new QLabel(text, parent);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    return title;
}

} // namespace yq::site
