#pragma once

#include <QString>

class QWidget;

namespace yq {

// The open, save and folder dialogs; empty text when the user cancels.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual QString openFile(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) = 0;
    virtual QString saveFile(QWidget* parent, const QString& caption, const QString& dir, const QString& filter) = 0;
    virtual QString folder(QWidget* parent, const QString& caption, const QString& dir) = 0;
};

// The file name chosen in a save dialog, with the suffix of the chosen
// filter added when the typed name matches none of its patterns
// ("台账" with "Excel 工作簿 (*.xlsx)" → "台账.xlsx"; "*.*" adds nothing).
QString withFilterSuffix(const QString& path, const QString& selectedFilter);

} // namespace yq
