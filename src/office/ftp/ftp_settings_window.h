#pragma once

#include <QDialog>

class QLineEdit;

namespace yq {
class AppContext;
}

namespace yq::office {

// "FTP主机参数设置" (FrmFTP): the one FTP server of the installation.
class FtpSettingsWindow : public QDialog {
    Q_OBJECT
public:
    explicit FtpSettingsWindow(AppContext& ctx, QWidget* parent = nullptr);
    void save(); // "确定"

private:
    AppContext& m_ctx;
    QLineEdit* m_fields[5] = {}; // Txt(1) … Txt(4)
};

} // namespace yq::office
