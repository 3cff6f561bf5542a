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

} // namespace yq
