#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace yq {

class Db;
class MobileDirectory;
class VerificationCode;
struct SignUpCentre;

// What the customer entered in the sign-up window.
struct SignUpForm {
    QString userName;    // trimmed
    QString password;    // as typed
    QString phone;       // the phone field as it stands
    QString typedCode;
    QString groupName;   // the user-group box's text
    QStringList sites;   // the chosen sites, in list order
};

// The checks before anything is written, in the order the customer meets
// them: the code, the name and password, a name in use, the sites, the
// group. The refusal to show, or empty when the sign-up may go on. The
// business connection may be missing (no data centre reached).
QString checkSignUp(VerificationCode& code, Db* business, const SignUpForm& form);

enum class SignUpOutcome {
    Created,
    NameTaken,       // someone took the name since the check
    NoGroup,         // the group went since the check
    NumberingFailed, // a number range is used up
    SaveFailed,      // nothing of the account stays
};

struct SignUpResult {
    SignUpOutcome outcome = SignUpOutcome::SaveFailed;
    QString personId;
    QString directoryId;
    QString employeeNo;
};

// Creates the account as one unit: on the business database the user row,
// his site and warehouse grants, the full rights catalogue and his employee
// row, in one transaction that holds the sign-up lock and takes every
// number inside; within it the directory row commits in a transaction of
// its own on the directory database, and is removed again when the
// business commit fails. Whatever fails, nothing stays. Shows nothing.
SignUpResult createAccount(Db& business, MobileDirectory& directory, const SignUpCentre& centre,
                           const SignUpForm& form, const QDate& today);

// The message for an outcome other than Created (support line included).
QString signUpFailureText(SignUpOutcome outcome, const QString& supportPhone);

// The sign-in data shown after a sign-up; the password only masked.
QString signUpSuccessText(const SignUpForm& form, const QString& key);

} // namespace yq
