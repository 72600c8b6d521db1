/*
 * Holds every sentence the service shows to people as a pair of texts keyed by Msg, plus the
 * shilling formatter. The entries array is turned into a hash from Msg to Bilingual once, on first
 * use. say looks a message up there and passes the language to Bilingual's in. Texts containing %1
 * or %2 come back unfilled, and the caller fills them in order with QString::arg. tzs stands apart
 * from the table and only formats amounts, which callers can pass into those placeholders.
 */
#include "service_texts.h"

#include <QHash>

namespace {

// One row of the table: a message and two UTF-8 C strings, given in the order the Bilingual pair
// is built from. They become QString only when the hash is built.
struct Entry {
    // The key say looks up. A Msg with no row in entries can still be asked for, but has no texts.
    Msg msg;
    const char* sw;
    const char* en;
};

// %1, %2 ... are filled by the caller with QString::arg.
const Entry entries[] = {
    {Msg::MissingAction, "Ombi halitaji kitendo (action).", "The request names no action."},
    {Msg::UnknownAction, "Kitendo \"%1\" hakijulikani.", "Unknown action \"%1\"."},
    {Msg::WrongMethod, "Kitendo hiki lazima kitumwe kwa %1.", "This action must be sent with %1."},
    {Msg::BadBody, "Ombi si sahihi: mwili wake lazima uwe kitu cha JSON.",
     "Bad request: the body must be a JSON object."},
    {Msg::ActionMismatch, "Kitendo kwenye mwili wa ombi hakilingani na kile cha anwani.",
     "The action in the body differs from the one in the address."},
    {Msg::NoSession, "Ombi halina tokeni ya kipindi. Fungua programu upya.",
     "The request carries no session token. Please restart the app."},
    {Msg::UnknownSession, "Kipindi hiki hakitambuliki. Fungua programu upya.",
     "This session is not known. Please restart the app."},
    {Msg::SessionEnded, "Muda wako wa kuingia umekwisha. Tafadhali ingia tena.",
     "Your sign-in has ended. Please sign in again."},
    {Msg::SignInNeeded, "Tafadhali ingia kwanza.", "Please sign in first."},
    {Msg::MissingField, "Taarifa inakosekana: %1.", "Missing field: %1."},
    {Msg::WrongFieldType, "Taarifa \"%1\" ina aina isiyo sahihi.",
     "The field \"%1\" has the wrong type."},

    {Msg::BadOrgType, "Aina ya shirika lazima iwe charity au group.",
     "The organisation type must be charity or group."},
    {Msg::OrgNotFound, "Shirika hili halikupatikana.", "This organisation was not found."},
    {Msg::EventNotFound, "Tukio hili halikupatikana.", "This event was not found."},
    {Msg::BadPage, "Namba ya ukurasa si sahihi.", "The page number is not valid."},
    {Msg::BadWhen, "Chagua matukio yajayo (upcoming) au yaliyopita (past).",
     "Choose upcoming or past events."},

    {Msg::LoginMissing, "Andika barua pepe au namba ya simu, na nenosiri lako.",
     "Type your email or phone number and your password."},
    {Msg::LoginWrong, "Barua pepe, namba ya simu au nenosiri si sahihi.",
     "Wrong email, phone number or password."},
    {Msg::LoginWelcome, "Karibu tena, %1!", "Welcome back, %1!"},
    {Msg::LoggedOut, "Umetoka kwenye akaunti yako.", "You are signed out."},
    {Msg::NameMissing, "Andika jina lako kamili.", "Type your full name."},
    {Msg::BadPhone, "Namba ya simu si sahihi. Tumia mfumo 0712 345 678.",
     "The phone number is not valid. Use the form 0712 345 678."},
    {Msg::BadEmail, "Barua pepe si sahihi.", "The email address is not valid."},
    {Msg::ContactNeeded, "Weka namba ya simu au barua pepe.",
     "Give a phone number or an email address."},
    {Msg::PhoneTaken, "Namba hii ya simu tayari ina akaunti. Ingia badala yake.",
     "This phone number already has an account. Sign in instead."},
    {Msg::EmailTaken, "Barua pepe hii tayari ina akaunti. Ingia badala yake.",
     "This email address already has an account. Sign in instead."},
    {Msg::ProfileSaved, "Wasifu wako umehifadhiwa.", "Your profile was saved."},
    {Msg::PasswordCurrentWrong, "Nenosiri la sasa si sahihi.", "The current password is wrong."},
    {Msg::PasswordShort, "Nenosiri lazima liwe na angalau herufi 8.",
     "The password must have at least 8 characters."},
    {Msg::PasswordMismatch, "Nenosiri jipya na marudio yake hayalingani.",
     "The new password and its repeat do not match."},
    {Msg::PasswordSame, "Nenosiri jipya lazima litofautiane na la sasa.",
     "The new password must differ from the current one."},
    {Msg::PasswordChanged, "Nenosiri lako limebadilishwa.", "Your password was changed."},

    {Msg::BadCodeMethod, "Chagua kutumiwa namba kwa SMS au kwa barua pepe.",
     "Choose to get the code by SMS or by email."},
    {Msg::CodeSent, "Tumetuma namba ya uthibitisho kwa %1.", "We sent a verification code to %1."},
    {Msg::CodeResent, "Tumetuma namba mpya ya uthibitisho kwa %1.",
     "We sent a new verification code to %1."},
    {Msg::CodeConfirmed, "Namba imethibitishwa.", "The code is confirmed."},
    {Msg::CodeMissing, "Andika namba ya uthibitisho yenye tarakimu 6.",
     "Type the 6-digit verification code."},
    {Msg::CodeWrong, "Namba ya uthibitisho si sahihi. Umebakiwa na majaribio %1.",
     "The code is wrong. Attempts left: %1."},
    {Msg::CodeTooMany, "Umekosea namba mara tatu. Tafadhali anza usajili upya.",
     "The code was wrong three times. Please start the registration again."},
    {Msg::CodeExpired, "Muda wa namba ya uthibitisho umekwisha. Tafadhali anza usajili upya.",
     "The verification code has expired. Please start the registration again."},
    {Msg::NoRegistration, "Hakuna usajili unaoendelea. Tafadhali anza upya.",
     "No registration is in progress. Please start again."},
    {Msg::CodeNotConfirmed, "Thibitisha namba uliyotumiwa kwanza.",
     "Confirm the code you received first."},
    {Msg::ContactMismatchPhone, "Namba ya simu lazima iwe ile iliyopokea namba ya uthibitisho.",
     "The phone number must be the one that received the code."},
    {Msg::ContactMismatchEmail, "Barua pepe lazima iwe ile iliyopokea namba ya uthibitisho.",
     "The email address must be the one that received the code."},
    {Msg::AccountCreated, "Karibu Zawadio, %1! Akaunti yako iko tayari.",
     "Welcome to Zawadio, %1! Your account is ready."},

    {Msg::Joined, "Karibu %1! Sasa wewe ni mwanachama.", "Welcome to %1! You are now a member."},
    {Msg::AlreadyMember, "Tayari wewe ni mwanachama wa %1.", "You are already a member of %1."},
    {Msg::Left, "Umejitoa kwenye %1.", "You left %1."},
    {Msg::NotMember, "Wewe si mwanachama wa %1.", "You are not a member of %1."},
    {Msg::AdminCannotLeave, "Msimamizi hawezi kujitoa kwenye shirika analolisimamia.",
     "An administrator cannot leave the organisation they manage."},
    {Msg::EventRegistered, "Umesajiliwa kwa %1. Tutakukumbusha siku ikikaribia.",
     "You are registered for %1. We will remind you when the day comes near."},
    {Msg::EventAlreadyRegistered, "Tayari umesajiliwa kwa tukio hili.",
     "You are already registered for this event."},
    {Msg::EventClosed, "Usajili wa tukio hili umefungwa.",
     "Registration for this event is closed."},
    {Msg::EventOver, "Tukio hili limekwisha.", "This event is over."},
    {Msg::NoOrgManaged, "Husimamii shirika lolote.", "You do not manage an organisation."},
    {Msg::NotificationsRead, "Arifa zote zimesomwa.", "All notifications are marked as read."},

    {Msg::AmountInvalid, "Kiasi lazima kiwe namba kamili ya shilingi.",
     "The amount must be a whole number of shillings."},
    {Msg::AmountTooSmall, "Kiasi cha chini ni %1.", "The smallest amount is %1."},
    {Msg::AmountTooLarge, "Kiasi cha juu kwa malipo moja ni %1.",
     "The largest amount for one payment is %1."},
    {Msg::PayerNameMissing, "Tafadhali andika jina lako.", "Please type your name."},
    {Msg::NoMobileMoney,
     "Shirika hili halipokei malipo ya simu kupitia Zawadio. Lipa kwenye akaunti zake hapa chini.",
     "This organisation takes no mobile money prompts through Zawadio. Pay into its accounts "
     "below."},
    {Msg::PromptSent, "Tumetuma ombi la malipo kwa %1. Thibitisha kwa PIN yako ya %2.",
     "We sent a payment prompt to %1. Confirm it with your %2 PIN."},
    {Msg::PaymentNotFound, "Malipo haya hayakupatikana.", "This payment was not found."},
    {Msg::PaymentPending, "Tunasubiri uthibitishe malipo kwenye simu yako.",
     "Waiting for you to confirm the payment on your phone."},
    {Msg::PaymentCompleted, "Asante sana! Mchango wako wa %1 kwa %2 umepokelewa.",
     "Thank you! Your donation of %1 to %2 was received."},
    {Msg::PaymentFailed, "Malipo hayakufanikiwa: %1 imesema salio halitoshi.",
     "The payment failed: %1 reported that the balance is too low."},
    {Msg::PaymentCancelled, "Malipo yalisitishwa kwenye simu.",
     "The payment was cancelled on the phone."},

    {Msg::ClockAdvanced, "Saa imesogezwa mbele.", "The clock moved forward."},
};

// A function-local static filled by a lambda, so the hash is built exactly once, on the first say
// call. Its initialisation is thread-safe under the C++ rules for static locals.
const QHash<Msg, Bilingual>& table() {
    static const QHash<Msg, Bilingual> built = [] {
        QHash<Msg, Bilingual> out;
        // insert replaces an existing key, so a Msg listed twice keeps the texts of its later row.
        for (const Entry& e : entries)
            out.insert(e.msg, {QString::fromUtf8(e.sw), QString::fromUtf8(e.en)});
        return out;
    }();
    // Returns a reference to the static, so callers share one hash and nothing is rebuilt per
    // lookup.
    return built;
}

} // namespace

// This is the only reader of the table, and it never adds to it.
QString say(Lang lang, Msg msg) {
    // For a Msg with no row, value gives a default-constructed Bilingual rather than failing, so
    // the text is whatever in returns for it.
    return table().value(msg).in(lang);
}

// Formats the absolute value, then places the sign after the currency prefix. For -1234567 the
// digits 1234567 get commas at index 4 and then 1, giving 1,234,567, and the result is TZS
// -1,234,567.
QString tzs(qint64 amount) {
    QString digits = QString::number(amount < 0 ? -amount : amount);
    // Inserting from the right and stepping left means a comma never shifts a position still to be
    // used. The i > 0 test keeps a comma from leading: 999 stays 999, and 100000 becomes 100,000
    // after one insert at index 3.
    for (int i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return (amount < 0 ? QStringLiteral("TZS -") : QStringLiteral("TZS ")) + digits;
}
