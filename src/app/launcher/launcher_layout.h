#pragma once

#include <QString>
#include <QVector>

namespace yq {

// The sixteen labels of the launcher's category bar, top to bottom.
struct CategoryLabel {
    QString name;    // "Labcs" …
    QString start;   // caption when the window opens
    QString normal;  // caption any category click writes
    int panel;       // PicZcd index, or -1 for the three that open something else
};
const QVector<CategoryLabel>& categoryLabels();
const CategoryLabel* categoryLabel(const QString& name);
// The marked caption: four blanks and ">" after the normal one ("数据中心" stays as it is).
QString markedCaption(const CategoryLabel& label);

// A desk icon: its picture button, caption label and group.
struct DeskIcon {
    int picture;  // PicD index
    QString caption;
    int captionLabel; // Lab index
    int group;    // 0 "我的工作单", 1 "OA", 2 "施工现场(互动)"
};
const QVector<DeskIcon>& deskIcons();

} // namespace yq
