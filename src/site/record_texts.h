#pragma once

#include "documents/document_kind.h"
#include "session/scopes.h"

#include <QString>

namespace yq::site {

// Texts the site record windows share (with doc_msg::kChanged of the document kit).
inline const QString kArchived = QStringLiteral("已归档");
inline const QString kNotArchived = QStringLiteral("未归档");
inline const QString kArchivedLocked = QStringLiteral("该记录已经归档，不能修改或删除！");
inline const QString kDeleted = QStringLiteral("删除成功！");
inline const QString kUnsavedQuestion = QStringLiteral("您添加或修改的数据未保存，确认放弃保存吗?");

} // namespace yq::site
