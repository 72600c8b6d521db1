// Every sentence the service writes to people, in Swahili and English.
#pragma once

#include "entities.h"

#include <QString>

enum class Msg {
    // Envelope and sessions
    MissingAction,
    UnknownAction,
    WrongMethod,
    BadBody,
    ActionMismatch,
    NoSession,
    UnknownSession,
    SessionEnded,
    SignInNeeded,
    MissingField,
    WrongFieldType,
    // Discovery
    BadOrgType,
    OrgNotFound,
    EventNotFound,
    BadPage,
    BadWhen,
    // Sign-in and profile
    LoginMissing,
    LoginWrong,
    LoginWelcome,
    LoggedOut,
    NameMissing,
    BadPhone,
    BadEmail,
    ContactNeeded,
    PhoneTaken,
    EmailTaken,
    ProfileSaved,
    PasswordCurrentWrong,
    PasswordShort,
    PasswordMismatch,
    PasswordSame,
    PasswordChanged,
    // Registration
    BadCodeMethod,
    CodeSent,
    CodeResent,
    CodeConfirmed,
    CodeMissing,
    CodeWrong,
    CodeTooMany,
    CodeExpired,
    NoRegistration,
    CodeNotConfirmed,
    ContactMismatchPhone,
    ContactMismatchEmail,
    AccountCreated,
    // Memberships and events
    Joined,
    AlreadyMember,
    Left,
    NotMember,
    AdminCannotLeave,
    EventRegistered,
    EventAlreadyRegistered,
    EventClosed,
    EventOver,
    NoOrgManaged,
    NotificationsRead,
    // Giving
    AmountInvalid,
    AmountTooSmall,
    AmountTooLarge,
    PayerNameMissing,
    NoMobileMoney,
    PromptSent,
    PaymentNotFound,
    PaymentPending,
    PaymentCompleted,
    PaymentFailed,
    PaymentCancelled,
    // Test controls
    ClockAdvanced,
};

QString say(Lang lang, Msg msg);

// "TZS 10,000": whole shillings with thousands separated by commas.
QString tzs(qint64 amount);
