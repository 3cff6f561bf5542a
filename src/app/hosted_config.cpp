#include "app/hosted_config.h"

#include "seams/secret_box.h"

#include <QDir>
#include <QSettings>

namespace yq {

HostedConfig HostedConfig::read(const QString& programDir, SecretBox* box)
{
    HostedConfig c;
    QSettings ini(QDir(programDir).filePath(QStringLiteral("yanqiao.ini")), QSettings::IniFormat);
    // An unquoted value with a comma ("host,port") comes back as a list: join it again.
    auto text = [&](const QString& key) {
        const QVariant v = ini.value(key);
        return v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(',')) : v.toString();
    };
    auto secret = [&](const QString& key) {
        const QString v = text(key);
        return box ? box->open(v).value_or(QString()) : v;
    };
    ini.beginGroup(QStringLiteral("Hosted"));
    c.contactLine = text(QStringLiteral("ContactLine"));
    c.supportContact = text(QStringLiteral("SupportContact"));
    c.accountRequestLine = text(QStringLiteral("AccountRequestLine"));
    c.downloadHost = text(QStringLiteral("DownloadHost"));
    c.upgradeUrl = text(QStringLiteral("UpgradeUrl"));
    c.probeUrls = ini.value(QStringLiteral("ProbeUrls")).toStringList();
    c.singleUserPassword = secret(QStringLiteral("SingleUserPassword"));
    c.publicDataUser = text(QStringLiteral("PublicDataUser"));
    c.publicDataPassword = secret(QStringLiteral("PublicDataPassword"));
    c.vendorHome = text(QStringLiteral("VendorHome"));
    c.vendorPages = ini.value(QStringLiteral("VendorPages")).toStringList();
    c.aboutLines = ini.value(QStringLiteral("AboutLines")).toStringList();
    c.mobileLines = ini.value(QStringLiteral("MobileLines")).toStringList();
    c.webAppHost = text(QStringLiteral("WebAppHost"));
    c.docLibraryProgram = text(QStringLiteral("DocLibraryProgram"));
    c.webSite = text(QStringLiteral("WebSite"));
    c.videoPage = text(QStringLiteral("VideoPage"));
    c.purchasePage = text(QStringLiteral("PurchasePage"));
    c.chatLink = text(QStringLiteral("ChatLink"));
    c.supportChats = ini.value(QStringLiteral("SupportChats")).toStringList();
    c.upgradeUrlSingleUser = text(QStringLiteral("UpgradeUrlSingleUser"));
    c.smsGateway = text(QStringLiteral("SmsGateway"));
    c.smsGatewayPort = ini.value(QStringLiteral("SmsGatewayPort"), 80).toInt();
    c.smsAccount = text(QStringLiteral("SmsAccount"));
    c.smsPassword = secret(QStringLiteral("SmsPassword"));
    c.supportPhone = text(QStringLiteral("SupportPhone"));
    const int n = ini.beginReadArray(QStringLiteral("DataCentres"));
    for (int i = 0; i < n; ++i) {
        ini.setArrayIndex(i);
        DataCentre d;
        d.listName = text(QStringLiteral("ListName"));
        d.address = text(QStringLiteral("Address"));
        d.account = text(QStringLiteral("Account"));
        d.password = secret(QStringLiteral("Password"));
        d.signInLabel = text(QStringLiteral("SignInLabel"));
        d.preselect = text(QStringLiteral("Preselect"));
        d.signUpName = text(QStringLiteral("SignUpName"));
        d.port = ini.value(QStringLiteral("Port"), QStringLiteral("5432")).toString();
        d.company = text(QStringLiteral("Company"));
        d.key = text(QStringLiteral("Key"));
        if (!d.address.isEmpty())
            c.dataCentres << d;
    }
    ini.endArray();
    ini.endGroup();
    return c;
}

const DataCentre* HostedConfig::byAddress(const QString& address) const
{
    for (const DataCentre& d : dataCentres)
        if (d.address == address)
            return &d;
    return nullptr;
}

const DataCentre* HostedConfig::byListName(const QString& name) const
{
    for (const DataCentre& d : dataCentres)
        if (!d.listName.isEmpty() && d.listName == name)
            return &d;
    return nullptr;
}

SignUpConfig HostedConfig::signUpConfig() const
{
    SignUpConfig c;
    for (const DataCentre& d : dataCentres)
        if (!d.signUpName.isEmpty())
            // A data centre's catalog is named like its login.
            c.centres << SignUpCentre{d.signUpName, d.address, d.port, d.account, d.account, d.password, d.company, d.key};
    c.gateway = {smsGateway, smsGatewayPort, smsAccount, smsPassword};
    c.supportPhone = supportPhone;
    return c;
}

} // namespace yq
