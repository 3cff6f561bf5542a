#include "app/hosted_config.h"

#include "seams/secret_box.h"

#include <QDir>
#include <QSettings>

namespace yq {

HostedConfig HostedConfig::read(const QString& programDir, SecretBox* box)
{
    HostedConfig c;
    QSettings ini(QDir(programDir).filePath(QStringLiteral("yanqiao.ini")), QSettings::IniFormat);
    auto secret = [&](const QString& key) {
        const QString v = ini.value(key).toString();
        return box ? box->open(v).value_or(QString()) : v;
    };
    ini.beginGroup(QStringLiteral("Hosted"));
    c.contactLine = ini.value(QStringLiteral("ContactLine")).toString();
    c.supportContact = ini.value(QStringLiteral("SupportContact")).toString();
    c.accountRequestLine = ini.value(QStringLiteral("AccountRequestLine")).toString();
    c.downloadHost = ini.value(QStringLiteral("DownloadHost")).toString();
    c.upgradeUrl = ini.value(QStringLiteral("UpgradeUrl")).toString();
    c.probeUrls = ini.value(QStringLiteral("ProbeUrls")).toStringList();
    c.singleUserPassword = secret(QStringLiteral("SingleUserPassword"));
    c.vendorHome = ini.value(QStringLiteral("VendorHome")).toString();
    c.vendorPages = ini.value(QStringLiteral("VendorPages")).toStringList();
    c.aboutLines = ini.value(QStringLiteral("AboutLines")).toStringList();
    c.mobileLines = ini.value(QStringLiteral("MobileLines")).toStringList();
    c.webAppHost = ini.value(QStringLiteral("WebAppHost")).toString();
    c.docLibraryProgram = ini.value(QStringLiteral("DocLibraryProgram")).toString();
    c.webSite = ini.value(QStringLiteral("WebSite")).toString();
    c.videoPage = ini.value(QStringLiteral("VideoPage")).toString();
    c.purchasePage = ini.value(QStringLiteral("PurchasePage")).toString();
    c.chatLink = ini.value(QStringLiteral("ChatLink")).toString();
    c.supportChats = ini.value(QStringLiteral("SupportChats")).toStringList();
    c.upgradeUrlSingleUser = ini.value(QStringLiteral("UpgradeUrlSingleUser")).toString();
    c.smsGateway = ini.value(QStringLiteral("SmsGateway")).toString();
    c.smsGatewayPort = ini.value(QStringLiteral("SmsGatewayPort"), 80).toInt();
    c.smsAccount = ini.value(QStringLiteral("SmsAccount")).toString();
    c.smsPassword = secret(QStringLiteral("SmsPassword"));
    c.supportPhone = ini.value(QStringLiteral("SupportPhone")).toString();
    const int n = ini.beginReadArray(QStringLiteral("DataCentres"));
    for (int i = 0; i < n; ++i) {
        ini.setArrayIndex(i);
        DataCentre d;
        d.listName = ini.value(QStringLiteral("ListName")).toString();
        d.address = ini.value(QStringLiteral("Address")).toString();
        d.account = ini.value(QStringLiteral("Account")).toString();
        d.password = secret(QStringLiteral("Password"));
        d.signInLabel = ini.value(QStringLiteral("SignInLabel")).toString();
        d.preselect = ini.value(QStringLiteral("Preselect")).toString();
        d.signUpName = ini.value(QStringLiteral("SignUpName")).toString();
        d.port = ini.value(QStringLiteral("Port"), QStringLiteral("5432")).toString();
        d.company = ini.value(QStringLiteral("Company")).toString();
        d.key = ini.value(QStringLiteral("Key")).toString();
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
