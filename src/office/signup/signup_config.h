#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace yq {

class SecretBox;

// One data centre the sign-up offers: where its business database is and
// what the new user's directory row records of it.
struct SignUpCentre {
    QString label;     // the entry of the data-centre box ("上海机房")
    QString server;    // server line of the settings file
    QString port;      // the server's port as the directory records it
    QString catalog;   // business database
    QString login;
    QString password;
    QString company;   // company label of the directory row
    QString key;       // key code of the directory row, shown to the new user
};

// The hosted service's text-message gateway.
struct SmsGatewaySettings {
    QString host;
    int port = 80;
    QString account;
    QString password;  // never logged or shown
};

// Everything the sign-up window needs from the installation's settings.
struct SignUpConfig {
    QList<SignUpCentre> centres;  // in the order the box offers them
    SmsGatewaySettings gateway;
    QString supportPhone;         // support line of the window and of its failure messages
    SecretBox* box = nullptr;     // seals the password of the settings file written at the end
    QString programPath;          // the executable the restart starts
    std::function<void()> endRun; // ends this run at once, after the restart

    const SignUpCentre* byLabel(const QString& label) const
    {
        for (const SignUpCentre& c : centres)
            if (c.label == label)
                return &c;
        return nullptr;
    }
};

} // namespace yq
