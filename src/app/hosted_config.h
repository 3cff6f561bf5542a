#pragma once

#include "office/signup/signup_config.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace yq {

class SecretBox;

// One data centre of the hosted service.
struct DataCentre {
    QString listName;    // name in the switch list ("上海机房"); empty for entries not offered
    QString address;     // server address
    QString account;     // catalog and login
    QString password;
    QString signInLabel; // "【上海机房】"
    QString preselect;   // name put into the switch list when the run uses this address
    // The sign-up's view of the entry.
    QString signUpName;  // label the sign-up offers ("上海机房"); empty: not offered there
    QString port = QStringLiteral("5432"); // the server's port as the directory records it
    QString company;     // company label of the directory row
    QString key;         // key code of the directory row, shown to the new user
};

// Installation settings of the hosted service and of the vendor: addresses,
// contacts and defaults that the program never builds in. Read from the
// [Hosted] section of yanqiao.ini; passwords may be written there sealed
// ("enc1:…"). Missing values switch the matching feature off.
struct HostedConfig {
    QList<DataCentre> dataCentres;
    QString contactLine;        // operator's contact line (switch dialog, sign-in hint)
    QString supportContact;     // support contact of the sign-in hint
    QString accountRequestLine; // hosted sign-in hint after "用户名在下拉框里选择。"
    QString downloadHost;       // host of the version and notice files
    QString upgradeUrl;         // upgrade package
    QStringList probeUrls;      // pages that tell whether the internet is reachable
    QString singleUserPassword; // default password of the single-user settings
    QString vendorHome;
    QStringList vendorPages;    // the about window's two page buttons
    QStringList aboutLines;     // the about window's contact labels
    QStringList mobileLines;    // the mobile-download window's contact lines
    // The main windows' links.
    QString webAppHost;         // the web application's host when the directory names none
    QString docLibraryProgram;  // companion document-library program in the program folder
    QString webSite;            // the start page's links
    QString videoPage;
    QString purchasePage;
    QString chatLink;           // chat-link service, e.g. "http://wpa.qq.com"
    QStringList supportChats;   // the two support chat numbers
    QString upgradeUrlSingleUser; // update package of the single-user edition (else UpgradeUrl)
    // The sign-up's text-message gateway and the support line it names.
    QString smsGateway;         // host
    int smsGatewayPort = 80;
    QString smsAccount;
    QString smsPassword;
    QString supportPhone;
    // The account of the public-data FTP library.
    QString publicDataUser;
    QString publicDataPassword;

    static HostedConfig read(const QString& programDir, SecretBox* box);

    const DataCentre* byAddress(const QString& address) const;
    const DataCentre* byListName(const QString& name) const;
    // The data centres the sign-up offers (those with a sign-up name, in
    // order), its gateway and support line.
    SignUpConfig signUpConfig() const;
};

} // namespace yq
