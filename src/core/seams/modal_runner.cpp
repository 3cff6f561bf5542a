#include "seams/modal_runner.h"

#include <QDialog>

namespace yq {

int ExecModalRunner::run(QDialog& dialog)
{
    return dialog.exec();
}

} // namespace yq
