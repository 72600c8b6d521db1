/*
 * Keeps every interface text, English and Swahili, in one constant table and turns it into hash
 * lookups per language, built once on first use. tableOf reads one column of kRows into an ordered
 * list of key/text pairs, which englishTable and swahiliTable hand out; lookupOf turns such a list
 * into a QHash, and english() and swahili() each keep one for the life of the program. tr picks a
 * language, looks the key up there, then in English, and gives back the key itself when neither
 * has it. Texts come back as written, with any {placeholder} still in braces.
 */
#include "i18n/translations.h"

#include <QHash>

namespace zawadio::i18n {

namespace {

// One row of the text table: plain C strings so the whole table can be constexpr, turned into
// QString only when a column is read.
struct Row {
    // The lookup key, the same in both languages; tr and the tables use it as written, so a key is
    // matched exactly and case-sensitively.
    const char* key;
    // The English text; it is also the fallback for every key whose Swahili is missing, so each
    // row needs one.
    const char* english;
    const char* swahili; // nullptr while a text has no Swahili yet: the lookup then uses English
};

// Every interface text, one key per row: key, English, Swahili. Both languages hold the same keys
// in the same order. Placeholders in braces ({name}, {amount}, ...) must appear in both texts.
// clang-format off
constexpr Row kRows[] = {
    // Navigation and common
    {"home",                 "Home", "Nyumbani"},
    {"organisations",        "Charities & Groups", "Taasisi na vikundi"},
    {"organisations_short",  "Charities", "Taasisi"},
    {"events",               "Events", "Matukio"},
    {"account",              "Account", "Akaunti"},
    {"retry",                "Try again", "Jaribu tena"},

    // Home screen
    {"welcome",              "Welcome to Zawadio", "Karibu Zawadio"},
    {"hello_name",           "Hello, {name}", "Habari, {name}"},
    {"tagline",              "Donate with your phone, not cash", "Changia kwa simu yako, si kwa pesa taslimu"},
    {"tagline_sub",          "Support charities and groups with M-Pesa, Mixx, Airtel Money and HaloPesa.", "Saidia taasisi na vikundi kwa M-Pesa, Mixx, Airtel Money na HaloPesa."},
    {"find_charity",         "Find a charity", "Tafuta taasisi"},
    {"scan_qr",              "Scan QR", "Scan QR"},
    {"charities",            "Charities", "Taasisi"},
    {"charity",              "Charity", "Taasisi"},
    {"groups",               "Groups", "Vikundi"},
    {"group",                "Group", "Kikundi"},
    {"members",              "members", "wanachama"},
    {"members_cap",          "Members", "Wanachama"},
    {"featured_charities",   "Featured charities", "Taasisi zilizochaguliwa"},
    {"charity_groups",       "Charity groups", "Vikundi vya hisani"},
    {"upcoming_events",      "Upcoming events", "Matukio yajayo"},
    {"see_all",              "See all", "Tazama zaidi"},
    {"no_upcoming_events",   "No upcoming events right now.", "Hakuna matukio yajayo kwa sasa."},
    {"no_past_events",       "No past events.", "Hakuna matukio yaliyopita."},
    {"notifications",        "Notifications", "Arifa"},

    // Lists and search
    {"search_charities",     "Search charities, causes or towns", "Tafuta taasisi, nyanja au miji"},
    {"search_groups",        "Search groups, causes or towns", "Tafuta vikundi, nyanja au miji"},
    {"search_events",        "Search events or places", "Tafuta matukio au maeneo"},
    {"all",                  "All", "Zote"},
    {"nothing_found",        "Nothing found.", "Hakuna kilichopatikana."},
    {"load_more",            "Show more", "Onyesha zaidi"},

    // Organisation page and sharing
    {"raised",               "Raised", "Zilizochangwa"},
    {"donations",            "Donations", "Michango"},
    {"donate",               "Donate", "Changia"},
    {"join",                 "Join", "Jiunge"},
    {"member",               "Member", "Umejiunga"},
    {"manage",               "Manage", "Simamia"},
    {"leave",                "Leave", "Jitoe"},
    {"leave_confirm",        "Leave {name}?", "Ujitoe kwenye {name}?"},
    {"cancel",               "Cancel", "Ghairi"},
    {"about",                "About", "Kuhusu"},
    {"meetings",             "Meetings", "Mikutano"},
    {"contacts",             "Contacts", "Mawasiliano"},
    {"founded",              "Founded {year}", "Ilianzishwa {year}"},
    {"no_events_yet",        "No events yet.", "Bado hakuna matukio."},
    {"read_more",            "Read more", "Soma zaidi"},
    {"show_less",            "Show less", "Onyesha kidogo"},
    {"share",                "Share", "Shiriki"},
    {"qr_scan_to_donate",    "Anyone who scans this QR code goes straight to donating.", "Mtu yeyote atakayesoma QR code hii ataweza kuchangia moja kwa moja."},
    {"copy_link",            "Copy link", "Nakili kiungo"},
    {"link_copied",          "Link copied.", "Kiungo kimenakiliwa."},
    {"copy",                 "Copy", "Nakili"},
    {"copied",               "Copied.", "Imenakiliwa."},

    // Donation
    {"donate_to",            "Donate to {name}", "Changia {name}"},
    {"pay_networks",         "You will get a PIN prompt on your phone: M-Pesa, Mixx by Yas, Airtel Money or HaloPesa.", "Utapokea ombi la PIN kwenye simu yako: M-Pesa, Mixx by Yas, Airtel Money au HaloPesa."},
    {"test_mode_note",       "Test mode: no money will be taken.", "Majaribio: hakuna pesa itakayokatwa."},
    {"amount_tzs",           "Amount (TZS)", "Kiasi (TZS)"},
    {"pay_phone",            "Phone number that pays", "Namba ya simu ya kulipia"},
    {"your_name",            "Your name", "Jina lako"},
    {"email_optional",       "Email (optional)", "Barua pepe (si lazima)"},
    {"min_amount",           "The smallest amount is {min}.", "Kiasi cha chini ni {min}."},
    {"enter_name",           "Please type your name.", "Tafadhali andika jina lako."},
    {"send_prompt",          "Pay {amount}", "Lipa {amount}"},
    {"prompt_explain",       "No extra fee for you. Confirm with your mobile money PIN.", "Hakuna ada ya ziada kwako. Thibitisha kwa PIN yako ya mobile money."},
    {"check_phone",          "Check your phone", "Angalia simu yako"},
    {"check_phone_sub",      "Enter your mobile money PIN to pay {amount} from {phone}. Waiting for the answer...", "Weka PIN yako ya mobile money kulipa {amount} kutoka {phone}. Tunasubiri jibu..."},
    {"i_have_paid",          "I have paid, check now", "Nimelipa, hakiki sasa"},
    {"close",                "Close", "Funga"},
    {"thank_you",            "Thank you!", "Asante!"},
    {"donation_received",    "Your donation was received.", "Mchango wako umepokelewa."},
    {"become_member_q",      "Would you like to become a member of {name}?", "Ungependa kuwa mwanachama wa {name}?"},
    {"become_member_sub",    "You will hear about their events and activities.", "Utapata habari za matukio na shughuli zao."},
    {"yes_join",             "Yes, join", "Ndiyo, nijiunge"},
    {"not_paid",             "The payment did not go through", "Malipo hayakukamilika"},
    {"pay_failed",           "The payment failed or was cancelled.", "Malipo yameshindikana au yameghairiwa."},
    {"pay_timeout",          "No answer about the payment yet. If money was taken, it will show in My donations shortly.", "Hatujapata jibu la malipo. Kama ulikatwa pesa, itaonekana kwenye Michango yangu baada ya muda mfupi."},
    {"try_again",            "Try again", "Jaribu tena"},

    // Manual payment
    {"or_pay_manually",      "or pay yourself and send the receipt", "au lipa mwenyewe kisha tuma risiti"},
    {"pay_manually_intro",   "Pay into one of these accounts, then send the receipt on the website:", "Lipa kwenye mojawapo ya akaunti hizi, kisha tuma risiti kwenye tovuti:"},
    {"no_accounts",          "This organisation has not added payment accounts yet.", "Taasisi hii bado haijaweka akaunti za malipo."},
    {"send_receipt_site",    "Send the receipt on the website", "Tuma risiti kwenye tovuti"},

    // Events
    {"upcoming",             "Upcoming", "Yajayo"},
    {"past",                 "Past", "Yaliyopita"},
    {"people_going",         "{n} people registered", "Watu {n} wamejisajili"},
    {"people_of_goal",       "{n} of {goal} people registered", "Watu {n} kati ya {goal} wamejisajili"},
    {"you_are_registered",   "You are registered", "Umejisajili"},
    {"register_event",       "Register for this event", "Jisajili kwenye tukio hili"},
    {"event_ended",          "This event is over", "Tukio hili limekwisha"},
    {"organizer",            "Organiser", "Mwandaaji"},

    // Account and settings
    {"my_activity",          "My activity", "Shughuli zangu"},
    {"my_donations",         "My donations", "Michango yangu"},
    {"my_organisations",     "My organisations", "Taasisi na vikundi vyangu"},
    {"my_events",            "My events", "Matukio yangu"},
    {"settings",             "Settings", "Mipangilio"},
    {"edit_profile",         "Edit profile", "Hariri wasifu"},
    {"change_password",      "Change password", "Badilisha nenosiri"},
    {"language",             "Language", "Lugha"},
    {"appearance",           "Appearance", "Mwonekano"},
    {"theme_system",         "Same as my device", "Kama kifaa changu"},
    {"theme_light",          "Light", "Mwanga"},
    {"theme_dark",           "Dark", "Giza"},
    {"help",                 "Help", "Msaada"},
    {"contact_us",           "Contact us", "Wasiliana nasi"},
    {"faq",                  "Questions and answers", "Maswali na majibu"},
    {"terms",                "Terms of service", "Masharti ya huduma"},
    {"privacy",              "Privacy policy", "Sera ya faragha"},
    {"open_website",         "Open the website", "Fungua tovuti"},
    {"sign_out",             "Sign out", "Toka kwenye akaunti"},
    {"sign_out_confirm",     "Sign out on this device?", "Utoke kwenye akaunti katika kifaa hiki?"},
    {"powered_by",           "Powered by", "Inaendeshwa na"},
    {"signed_out_intro",     "Sign in to join organisations, register for events and see all your donations.", "Ingia ili ujiunge na taasisi, ujisajili kwenye matukio na uone michango yako yote."},
    {"sign_in",              "Sign in", "Ingia"},
    {"create_account",       "Create account", "Fungua akaunti"},

    // Roles and the organisation card
    {"role_admin",           "Administrator", "Msimamizi"},
    {"role_charity_admin",   "Charity admin", "Msimamizi wa taasisi"},
    {"role_group_admin",     "Group admin", "Msimamizi wa kikundi"},
    {"role_member",          "Member", "Mwanachama"},
    {"my_organisation",      "My organisation", "Taasisi yangu"},
    {"receipts_waiting",     "{n} receipts waiting for your check", "Risiti {n} zinasubiri uthibitisho wako"},
    {"fedhio_balance",       "Fedhio balance", "Salio la Fedhio"},
    {"donation_qr",          "Donation QR", "QR ya kuchangia"},
    {"open_dashboard",       "Dashboard", "Dashibodi"},

    // Sign-in and registration
    {"email_or_phone",       "Email or phone number", "Barua pepe au namba ya simu"},
    {"password",             "Password", "Nenosiri"},
    {"forgot_password",      "Forgot password?", "Umesahau nenosiri?"},
    {"no_account_create",    "No account? Create one", "Huna akaunti? Fungua mpya"},
    {"fill_all",             "Please fill in all the fields.", "Tafadhali jaza sehemu zote."},
    {"send_code",            "Send verification code", "Tuma namba ya uthibitisho"},
    {"verify",               "Verify", "Thibitisha"},
    {"resend_code",          "Send the code again", "Tuma namba ya uthibitisho tena"},
    {"register_intro",       "We will send you a 6-digit code to confirm the phone or email is yours.", "Tutakutumia namba ya uthibitisho yenye tarakimu 6 kuthibitisha kwamba namba ya simu au barua pepe ni yako."},
    {"full_name",            "Full name", "Jina kamili"},
    {"by_sms",               "By SMS", "SMS"},
    {"by_email",             "By email", "Barua pepe"},
    {"phone_number",         "Phone number", "Namba ya simu"},
    {"email",                "Email", "Barua pepe"},
    {"code_sent_to",         "We sent a verification code to {target}. Type it here:", "Tumetuma namba ya uthibitisho kwenda {target}. Iandike hapa:"},
    {"change_contact",       "Change the number or email", "Badilisha namba ya simu au barua pepe"},
    {"almost_done",          "Almost done. Choose your account password.", "Umekaribia kumaliza. Chagua nenosiri la akaunti yako."},

    // Profile and password
    {"new_password",         "New password", "Nenosiri jipya"},
    {"password_rule",        "At least 8 characters", "Angalau herufi 8"},
    {"current_password",     "Current password", "Nenosiri la sasa"},
    {"confirm_password",     "Repeat the new password", "Rudia nenosiri jipya"},
    {"location",             "Location", "Mahali"},
    {"save",                 "Save", "Hifadhi"},

    // Activity lists
    {"no_donations",         "No donations yet. Your first one can change someone's life.", "Bado hujachangia. Mchango wako wa kwanza unaweza kubadilisha maisha ya mtu."},
    {"total_given",          "Total you have given", "Jumla uliyochanga"},
    {"no_memberships",       "You have not joined any charity or group yet.", "Bado hujajiunga na taasisi au kikundi chochote."},
    {"no_my_events",         "You have not registered for any event yet.", "Bado hujajisajili kwenye tukio lolote."},
    {"no_notifications",     "No notifications right now.", "Hakuna arifa kwa sasa."},

    // Donation statuses, looked up as "status_" followed by the status
    {"status_pending",       "Waiting", "Inasubiri"},
    {"status_verified",      "Confirmed", "Imethibitishwa"},
    {"status_completed",     "Completed", "Imekamilika"},
    {"status_rejected",      "Rejected", "Imekataliwa"},

    // Scanning and updates
    {"scan_hint",            "Point the camera at a Zawadio QR code", "Elekeza kamera kwenye QR code ya Zawadio"},
    {"update_needed",        "A newer version of Zawadio is needed. Please update the app.", "Toleo jipya la Zawadio linahitajika. Tafadhali sasisha app."},
    {"update_now",           "Update now", "Sasisha sasa"},
    {"update_available",     "A new version of the app ({version}) is available.", "Toleo jipya la app ({version}) lipo."},

    // The app's own texts, after every key above
    {"store_unavailable",    "The computer's secure storage is not available right now.", "Hifadhi salama ya kompyuta haipatikani kwa sasa."},
    {"store_sign_in_again",  "The computer's secure storage is not available, so you will need to sign in again the next time you open Zawadio.", "Hifadhi salama ya kompyuta haipatikani, kwa hiyo utahitaji kuingia tena utakapofungua Zawadio wakati ujao."},
    {"back",                 "Back", "Rudi"},
    {"clear_search",         "Clear search", "Futa utafutaji"},
    {"save_qr",              "Save QR code…", "Hifadhi QR code…"},
    {"qr_saved",             "QR code saved.", "QR code imehifadhiwa."},
    {"qr_save_failed",       "The QR code could not be saved.", "QR code haikuweza kuhifadhiwa."},
    {"export_donations",     "Export…", "Pakua…"},
    {"export_title",         "Export my donations", "Hifadhi michango yangu kwenye faili"},
    {"export_saved",         "Your donations were saved to the file.", "Michango yako imehifadhiwa kwenye faili."},
    {"export_failed",        "The file could not be saved.", "Faili haikuweza kuhifadhiwa."},
    {"csv_date",             "Date", "Tarehe"},
    {"csv_organisation",     "Organisation", "Taasisi"},
    {"csv_amount",           "Amount (TZS)", "Kiasi (TZS)"},
    {"csv_method",           "Method", "Njia ya malipo"},
    {"csv_status",           "Status", "Hali"},
    {"csv_reference",        "Reference", "Namba ya kumbukumbu"},
    {"csv_files",            "CSV files", "Faili za CSV"},

    // A payment request without an answer, and a sign-out the credential store could not finish
    {"donate_unconfirmed",   "No answer came back, but your request may have reached Zawadio. Check your phone for a PIN prompt before you pay again.", "Hatujapata jibu, lakini huenda ombi lako limefika Zawadio. Angalia simu yako kama kuna ombi la PIN kabla ya kulipa tena."},
    {"store_token_void",     "You are signed out. The computer's secure storage could not remove your old sign-in, but Zawadio will not use it again.", "Umetoka kwenye akaunti. Hifadhi salama ya kompyuta haikuweza kufuta taarifa zako za zamani za kuingia, lakini Zawadio haitazitumia tena."},
    {"store_token_kept",     "You are signed out for now, but the computer's secure storage could not forget your sign-in, so you may be signed in again the next time you open Zawadio.", "Umetoka kwenye akaunti kwa sasa, lakini hifadhi salama ya kompyuta haikuweza kufuta taarifa zako za kuingia, kwa hiyo huenda ukaingia tena moja kwa moja utakapofungua Zawadio wakati ujao."},

    // Screen readers, and the ways a donation was paid in the donations file
    {"show_password",        "Show password", "Onyesha nenosiri"},
    {"hide_password",        "Hide password", "Ficha nenosiri"},
    {"method_mobile_money",  "Mobile money", "Mobile money"},
    {"method_cash",          "Cash", "Pesa taslimu"},
    {"method_bank_transfer", "Bank transfer", "Benki"},
    {"export_file_name",     "zawadio-donations", "zawadio-michango"},
    {"qr_file_charity",      "zawadio-qr-charity", "zawadio-qr-taasisi"},
    {"qr_file_group",        "zawadio-qr-group", "zawadio-qr-kikundi"},

    // Links and desktop notifications
    {"link_refused",         "This link cannot be opened in Zawadio.", "Kiungo hiki hakiwezi kufunguliwa katika Zawadio."},
    {"new_notification",     "You have 1 new notification", "Una arifa moja mpya"},
    {"new_notifications",    "You have {n} new notifications", "Una arifa mpya {n}"},

    // The app's own dialog for saving a file
    {"file_name",            "File name", "Jina la faili"},
    {"file_folder",          "Folder", "Mahali pa kuhifadhi"},
    {"file_kind",            "Kind of file", "Aina ya faili"},
    {"file_name_missing",    "Type a name for the file.", "Andika jina la faili."},
    {"copy_account",         "Copy account number {number}", "Nakili namba ya akaunti {number}"},
};
// clang-format on

using Lookup = QHash<QString, QString>;

// Reads one column of kRows, chosen by a pointer to a Row member: &Row::english or &Row::swahili.
// The result keeps the table's row order, and each call builds a new Table from scratch; only
// english() and swahili() below cache anything.
Table tableOf(const char* Row::*text) {
    Table table;
    // The row count is an upper bound: a column with missing texts yields fewer entries, never
    // more.
    table.reserve(std::size(kRows));
    for (const Row& row : kRows) {
        // A nullptr text leaves the key out of that column entirely, so the lookup misses and tr
        // falls back to English instead of returning an empty string.
        if (row.*text != nullptr) {
            // Both key and text are decoded as UTF-8, so characters outside ASCII in the table,
            // such as the ellipsis in "Save QR code…", arrive intact.
            table.append({QString::fromUtf8(row.key), QString::fromUtf8(row.*text)});
        }
    }
    return table;
}

// Turns an ordered key/text list into a hash for lookup by key; the order of the list is not kept
// in the result.
Lookup lookupOf(const Table& table) {
    Lookup lookup;
    lookup.reserve(table.size());
    for (const auto& [key, text] : table) {
        // QHash::insert replaces an existing value, so if a key appeared twice in a column the
        // later row's text would be the one found.
        lookup.insert(key, text);
    }
    return lookup;
}

// Built on the first call and kept for the rest of the run; C++ guarantees that this static is
// initialised exactly once, even when several threads call it at the same time.
const Lookup& english() {
    // englishTable() runs only here, once; every later call returns the same hash by reference,
    // which stays valid until the program ends.
    static const Lookup lookup = lookupOf(englishTable());
    return lookup;
}

// Same as english() for the Swahili column; it lacks any key whose Swahili is nullptr, and tr
// covers those from English.
const Lookup& swahili() {
    static const Lookup lookup = lookupOf(swahiliTable());
    return lookup;
}

} // namespace

// Two-stage lookup with a last resort. For example, tr("sw", "donate_to") gives "Changia {name}",
// tr("en", "status_pending") gives "Waiting", and tr("sw", "no_such_key") gives "no_such_key".
QString tr(const QString& lang, const QString& key) {
    // Only the exact text "en" selects English; anything else, including "sw", "EN", "en-GB" or an
    // empty string, selects Swahili, so tr("fr", "home") gives "Nyumbani".
    const Lookup& chosen = lang == u"en" ? english() : swahili();
    // constFind returns an iterator without changing the hash, and the if-initialiser keeps the
    // iterator scoped to this check.
    if (const auto it = chosen.constFind(key); it != chosen.constEnd()) {
        return *it;
    }
    // Fallback for keys the chosen language lacks, such as a row whose Swahili is nullptr; when
    // lang is "en" this repeats the first search and misses again.
    if (const auto it = english().constFind(key); it != english().constEnd()) {
        return *it;
    }
    // A key neither language knows is shown as the key itself, so an unknown text appears on
    // screen as its key rather than as blank space.
    return key;
}

// The full English column in table order, one entry per row, since every row has an English text;
// each call rebuilds it.
Table englishTable() {
    return tableOf(&Row::english);
}

// The Swahili column in table order, without the rows whose Swahili is nullptr, so it can be
// shorter than englishTable(); each call rebuilds it.
Table swahiliTable() {
    return tableOf(&Row::swahili);
}

} // namespace zawadio::i18n
