/*
 * Checks the two translation tables and the lookup over them, using Qt's data-driven tests. Both
 * tables must list the same keys in one fixed order: the 158 screen keys from kExpectedKeys, then
 * kAppKeys. Neither table may hold a duplicate key or a blank text. Each English text and its
 * Swahili text must carry the same placeholders, all from kKnownPlaceholders. i18n::tr gives
 * English only for the exact code "en" and Swahili for any other code. It returns the key itself
 * when the key is missing, leaves placeholders unfilled, and gives set wordings for the keys
 * listed in fixedTexts_data.
 */
#include "i18n/translations.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
namespace i18n = zawadio::i18n;

namespace {

// The keys screens look up, in table order: the 158 keys of the screens' texts, then the keys
// added after them for the app's own notes and accessible names. A key missing here or spelt
// differently in the table would make a screen show the bare key.
// clang-format off
const QStringList kExpectedKeys = {
    u"home"_s, u"organisations"_s, u"organisations_short"_s, u"events"_s, u"account"_s, u"retry"_s,
    u"welcome"_s, u"hello_name"_s, u"tagline"_s, u"tagline_sub"_s, u"find_charity"_s, u"scan_qr"_s,
    u"charities"_s, u"charity"_s, u"groups"_s, u"group"_s, u"members"_s, u"members_cap"_s,
    u"featured_charities"_s, u"charity_groups"_s, u"upcoming_events"_s, u"see_all"_s,
    u"no_upcoming_events"_s, u"no_past_events"_s, u"notifications"_s, u"search_charities"_s,
    u"search_groups"_s, u"search_events"_s, u"all"_s, u"nothing_found"_s, u"load_more"_s,
    u"raised"_s, u"donations"_s, u"donate"_s, u"join"_s, u"member"_s, u"manage"_s, u"leave"_s,
    u"leave_confirm"_s, u"cancel"_s, u"about"_s, u"meetings"_s, u"contacts"_s, u"founded"_s,
    u"no_events_yet"_s, u"read_more"_s, u"show_less"_s, u"share"_s, u"qr_scan_to_donate"_s,
    u"copy_link"_s, u"link_copied"_s, u"copy"_s, u"copied"_s, u"donate_to"_s, u"pay_networks"_s,
    u"test_mode_note"_s, u"amount_tzs"_s, u"pay_phone"_s, u"your_name"_s, u"email_optional"_s,
    u"min_amount"_s, u"enter_name"_s, u"send_prompt"_s, u"prompt_explain"_s, u"check_phone"_s,
    u"check_phone_sub"_s, u"i_have_paid"_s, u"close"_s, u"thank_you"_s, u"donation_received"_s,
    u"become_member_q"_s, u"become_member_sub"_s, u"yes_join"_s, u"not_paid"_s, u"pay_failed"_s,
    u"pay_timeout"_s, u"try_again"_s, u"or_pay_manually"_s, u"pay_manually_intro"_s,
    u"no_accounts"_s, u"send_receipt_site"_s, u"upcoming"_s, u"past"_s, u"people_going"_s,
    u"people_of_goal"_s, u"you_are_registered"_s, u"register_event"_s, u"event_ended"_s,
    u"organizer"_s, u"my_activity"_s, u"my_donations"_s, u"my_organisations"_s, u"my_events"_s,
    u"settings"_s, u"edit_profile"_s, u"change_password"_s, u"language"_s, u"appearance"_s,
    u"theme_system"_s, u"theme_light"_s, u"theme_dark"_s, u"help"_s, u"contact_us"_s, u"faq"_s,
    u"terms"_s, u"privacy"_s, u"open_website"_s, u"sign_out"_s, u"sign_out_confirm"_s,
    u"powered_by"_s, u"signed_out_intro"_s, u"sign_in"_s, u"create_account"_s, u"role_admin"_s,
    u"role_charity_admin"_s, u"role_group_admin"_s, u"role_member"_s, u"my_organisation"_s,
    u"receipts_waiting"_s, u"fedhio_balance"_s, u"donation_qr"_s, u"open_dashboard"_s,
    u"email_or_phone"_s, u"password"_s, u"forgot_password"_s, u"no_account_create"_s, u"fill_all"_s,
    u"send_code"_s, u"verify"_s, u"resend_code"_s, u"register_intro"_s, u"full_name"_s, u"by_sms"_s,
    u"by_email"_s, u"phone_number"_s, u"email"_s, u"code_sent_to"_s, u"change_contact"_s,
    u"almost_done"_s, u"new_password"_s, u"password_rule"_s, u"current_password"_s,
    u"confirm_password"_s, u"location"_s, u"save"_s, u"no_donations"_s, u"total_given"_s,
    u"no_memberships"_s, u"no_my_events"_s, u"no_notifications"_s, u"status_pending"_s,
    u"status_verified"_s, u"status_completed"_s, u"status_rejected"_s, u"scan_hint"_s,
    u"update_needed"_s, u"update_now"_s, u"update_available"_s,
};
// Keys that come after the first 158 in both tables. They are compared against the tail of each
// table as a whole list, so a new key must be appended here in the same position it takes in the
// tables, or tablesHoldTheSameKeysInOrder fails.
const QStringList kAppKeys = {
    u"store_unavailable"_s, u"store_sign_in_again"_s, u"back"_s, u"clear_search"_s, u"save_qr"_s,
    u"qr_saved"_s, u"qr_save_failed"_s, u"export_donations"_s, u"export_title"_s,
    u"export_saved"_s, u"export_failed"_s, u"csv_date"_s, u"csv_organisation"_s,
    u"csv_amount"_s, u"csv_method"_s, u"csv_status"_s, u"csv_reference"_s, u"csv_files"_s,
    u"donate_unconfirmed"_s, u"store_token_void"_s, u"store_token_kept"_s,
    u"show_password"_s, u"hide_password"_s, u"method_mobile_money"_s, u"method_cash"_s,
    u"method_bank_transfer"_s, u"export_file_name"_s, u"qr_file_charity"_s, u"qr_file_group"_s,
    u"link_refused"_s, u"new_notification"_s, u"new_notifications"_s, u"file_name"_s,
    u"file_folder"_s, u"file_kind"_s, u"file_name_missing"_s, u"copy_account"_s,
};
// clang-format on

const QSet<QString> kKnownPlaceholders = {u"{name}"_s, u"{amount}"_s, u"{phone}"_s,
                                          u"{n}"_s,    u"{goal}"_s,   u"{target}"_s,
                                          u"{min}"_s,  u"{year}"_s,   u"{version}"_s,
                                          u"{number}"_s};

// Collects the table's keys in table order and keeps repeats, so the uniqueness check can spot a
// key that appears twice.
QStringList keysOf(const i18n::Table& table) {
    QStringList keys;
    for (const auto& row : table) {
        keys << row.first;
    }
    return keys;
}

// The placeholders of a text, sorted, each as often as it appears.
QStringList placeholdersOf(const QString& text) {
    // Matches a brace pair with no brace inside it, so "{{x}}" yields only "{x}". Being static,
    // the pattern is compiled once and reused on every call.
    static const QRegularExpression pattern(u"\\{[^{}]*\\}"_s);
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        found << it.next().captured();
    }
    // Sorting lets the two languages place their placeholders in different word order while still
    // matching. For example, "{n} of {goal} people registered" becomes ["{goal}", "{n}"]. Repeats
    // are kept, so a placeholder used twice in English must also appear twice in Swahili.
    found.sort();
    return found;
}

} // namespace

// Every slot reads the tables through the i18n functions and holds no state of its own, so the
// slots can run in any order.
class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void tablesHoldTheSameKeysInOrder();
    void placeholdersMatchAcrossLanguages_data();
    void placeholdersMatchAcrossLanguages();
    void lookup_data();
    void lookup();
    void pairedKeys();
    void fixedTexts_data();
    void fixedTexts();
};

void TranslationsTest::tablesHoldTheSameKeysInOrder() {
    const auto english = i18n::englishTable();
    const auto swahili = i18n::swahiliTable();

    // Checks the expected list itself: it must have 158 distinct entries. This keeps the 158-entry
    // split below aligned with it. A duplicate or dropped entry in the list fails here instead of
    // showing up as a confusing table mismatch.
    QCOMPARE(QSet<QString>(kExpectedKeys.begin(), kExpectedKeys.end()).size(), 158);
    for (const auto* table : {&english, &swahili}) {
        const QStringList keys = keysOf(*table);
        // The first 158 table keys must equal kExpectedKeys exactly and in order, and everything
        // after them must equal kAppKeys. This fixes each table's length at 158 plus the size of
        // kAppKeys.
        QCOMPARE(keys.mid(0, 158), kExpectedKeys);
        QCOMPARE(keys.mid(158), kAppKeys);
        // The set size equals the list size only when no key repeats.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    }

    for (const auto* table : {&english, &swahili}) {
        for (const auto& [key, text] : *table) {
            // Trimming makes a text of only spaces count as empty. The failure message names the
            // key.
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(u"empty text for "_s + key));
        }
    }
}

// Builds one row per English key, with the key as the row name. Swahili texts are looked up by key
// through a hash, so the two tables are matched by key and not by position.
void TranslationsTest::placeholdersMatchAcrossLanguages_data() {
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("swahili");

    QHash<QString, QString> swahili;
    for (const auto& [key, text] : i18n::swahiliTable()) {
        swahili.insert(key, text);
    }
    for (const auto& [key, text] : i18n::englishTable()) {
        // If Swahili lacks the key, value() gives an empty string with no placeholders. The row
        // then fails only when the English text has placeholders; the missing key itself is
        // reported by tablesHoldTheSameKeysInOrder.
        QTest::newRow(qPrintable(key)) << text << swahili.value(key);
    }
}

void TranslationsTest::placeholdersMatchAcrossLanguages() {
    QFETCH(QString, english);
    QFETCH(QString, swahili);

    const QStringList placeholders = placeholdersOf(english);
    // Once the sorted lists are equal, checking the English placeholders against the known set
    // covers the Swahili ones too.
    QCOMPARE(placeholdersOf(swahili), placeholders);
    for (const QString& placeholder : placeholders) {
        QVERIFY2(kKnownPlaceholders.contains(placeholder), qPrintable(placeholder));
    }
}

void TranslationsTest::lookup_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // Only the exact code "en" selects English. Upper case, a regional suffix, another language or
    // an empty code all fall back to Swahili.
    QTest::newRow("english") << u"en"_s << u"home"_s << u"Home"_s;
    QTest::newRow("swahili") << u"sw"_s << u"home"_s << u"Nyumbani"_s;
    QTest::newRow("other code gives swahili") << u"fr"_s << u"home"_s << u"Nyumbani"_s;
    QTest::newRow("empty code gives swahili") << QString() << u"home"_s << u"Nyumbani"_s;
    QTest::newRow("code must be exactly en") << u"EN"_s << u"home"_s << u"Nyumbani"_s;
    QTest::newRow("regional english is not en") << u"en-GB"_s << u"home"_s << u"Nyumbani"_s;
    // A missing key comes back unchanged in either language, and an empty key gives an empty
    // string.
    QTest::newRow("missing key, english") << u"en"_s << u"status_unknown"_s << u"status_unknown"_s;
    QTest::newRow("missing key, swahili") << u"sw"_s << u"status_unknown"_s << u"status_unknown"_s;
    QTest::newRow("empty key") << u"sw"_s << QString() << QString();
    // "Home" is not a key, so the lookup returns the key unchanged. That result happens to equal
    // the English text for "home", which is why this row expects "Home".
    QTest::newRow("keys are case sensitive") << u"en"_s << u"Home"_s << u"Home"_s;
    // tr returns the stored text as it is, braces included. Filling in placeholders happens
    // somewhere else.
    QTest::newRow("placeholder left unfilled")
        << u"en"_s << u"check_phone_sub"_s
        << u"Enter your mobile money PIN to pay {amount} from {phone}. Waiting for the answer..."_s;
    QTest::newRow("two placeholders left unfilled")
        << u"sw"_s << u"people_of_goal"_s << u"Watu {n} kati ya {goal} wamejisajili"_s;
    // The English lower-case text is the same as its key, so this row alone cannot tell a real
    // entry from the missing-key fallback. The capitalised rows below can.
    QTest::newRow("lower-case members, english") << u"en"_s << u"members"_s << u"members"_s;
    QTest::newRow("lower-case members, swahili") << u"sw"_s << u"members"_s << u"wanachama"_s;
    QTest::newRow("capitalised members, english") << u"en"_s << u"members_cap"_s << u"Members"_s;
    QTest::newRow("capitalised members, swahili") << u"sw"_s << u"members_cap"_s << u"Wanachama"_s;
}

void TranslationsTest::lookup() {
    QFETCH(QString, lang);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    QCOMPARE(i18n::tr(lang, key), expected);
}

// The retry button of error views and the try-again button of a failed payment read the same but
// are separate keys.
void TranslationsTest::pairedKeys() {
    // In each language the two separate keys must give identical text.
    for (const QString& lang : {u"en"_s, u"sw"_s}) {
        QCOMPARE(i18n::tr(lang, u"retry"_s), i18n::tr(lang, u"try_again"_s));
    }
    // Pins the English wording. The two contains checks confirm that both keys are real rows of
    // the English table.
    QCOMPARE(i18n::tr(u"en"_s, u"retry"_s), u"Try again"_s);
    QVERIFY(keysOf(i18n::englishTable()).contains(u"retry"_s));
    QVERIFY(keysOf(i18n::englishTable()).contains(u"try_again"_s));
}

// Texts whose wording is fixed in both languages: tab labels, the product name, placeholders,
// payment outcomes, validation, roles, theme modes and donation statuses.
void TranslationsTest::fixedTexts_data() {
    // Each row names a key and its expected wording in both languages. fixedTexts looks up both
    // with placeholders left in place.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("swahili");

    QTest::newRow("home") << u"home"_s << u"Home"_s << u"Nyumbani"_s;
    QTest::newRow("organisations_short")
        << u"organisations_short"_s << u"Charities"_s << u"Taasisi"_s;
    QTest::newRow("events") << u"events"_s << u"Events"_s << u"Matukio"_s;
    QTest::newRow("account") << u"account"_s << u"Account"_s << u"Akaunti"_s;
    QTest::newRow("welcome") << u"welcome"_s << u"Welcome to Zawadio"_s << u"Karibu Zawadio"_s;
    QTest::newRow("update_needed")
        << u"update_needed"_s << u"A newer version of Zawadio is needed. Please update the app."_s
        << u"Toleo jipya la Zawadio linahitajika. Tafadhali sasisha app."_s;
    // The Swahili text for this key is expected to keep the English wording unchanged.
    QTest::newRow("scan_qr") << u"scan_qr"_s << u"Scan QR"_s << u"Scan QR"_s;
    QTest::newRow("scan_hint") << u"scan_hint"_s << u"Point the camera at a Zawadio QR code"_s
                               << u"Elekeza kamera kwenye QR code ya Zawadio"_s;
    QTest::newRow("hello_name") << u"hello_name"_s << u"Hello, {name}"_s << u"Habari, {name}"_s;
    QTest::newRow("leave_confirm")
        << u"leave_confirm"_s << u"Leave {name}?"_s << u"Ujitoe kwenye {name}?"_s;
    QTest::newRow("founded") << u"founded"_s << u"Founded {year}"_s << u"Ilianzishwa {year}"_s;
    QTest::newRow("donate_to") << u"donate_to"_s << u"Donate to {name}"_s << u"Changia {name}"_s;
    QTest::newRow("min_amount") << u"min_amount"_s << u"The smallest amount is {min}."_s
                                << u"Kiasi cha chini ni {min}."_s;
    QTest::newRow("send_prompt") << u"send_prompt"_s << u"Pay {amount}"_s << u"Lipa {amount}"_s;
    QTest::newRow("check_phone_sub")
        << u"check_phone_sub"_s
        << u"Enter your mobile money PIN to pay {amount} from {phone}. Waiting for the answer..."_s
        << u"Weka PIN yako ya mobile money kulipa {amount} kutoka {phone}. Tunasubiri jibu..."_s;
    QTest::newRow("become_member_q")
        << u"become_member_q"_s << u"Would you like to become a member of {name}?"_s
        << u"Ungependa kuwa mwanachama wa {name}?"_s;
    QTest::newRow("code_sent_to")
        << u"code_sent_to"_s << u"We sent a verification code to {target}. Type it here:"_s
        << u"Tumetuma namba ya uthibitisho kwenda {target}. Iandike hapa:"_s;
    QTest::newRow("people_going") << u"people_going"_s << u"{n} people registered"_s
                                  << u"Watu {n} wamejisajili"_s;
    QTest::newRow("people_of_goal") << u"people_of_goal"_s << u"{n} of {goal} people registered"_s
                                    << u"Watu {n} kati ya {goal} wamejisajili"_s;
    QTest::newRow("receipts_waiting")
        << u"receipts_waiting"_s << u"{n} receipts waiting for your check"_s
        << u"Risiti {n} zinasubiri uthibitisho wako"_s;
    QTest::newRow("update_available")
        << u"update_available"_s << u"A new version of the app ({version}) is available."_s
        << u"Toleo jipya la app ({version}) lipo."_s;
    QTest::newRow("not_paid") << u"not_paid"_s << u"The payment did not go through"_s
                              << u"Malipo hayakukamilika"_s;
    QTest::newRow("pay_failed") << u"pay_failed"_s << u"The payment failed or was cancelled."_s
                                << u"Malipo yameshindikana au yameghairiwa."_s;
    QTest::newRow("pay_timeout")
        << u"pay_timeout"_s
        << u"No answer about the payment yet. If money was taken, it will show in My donations shortly."_s
        << u"Hatujapata jibu la malipo. Kama ulikatwa pesa, itaonekana kwenye Michango yangu baada ya muda mfupi."_s;
    QTest::newRow("test_mode_note")
        << u"test_mode_note"_s << u"Test mode: no money will be taken."_s
        << u"Majaribio: hakuna pesa itakayokatwa."_s;
    QTest::newRow("enter_name") << u"enter_name"_s << u"Please type your name."_s
                                << u"Tafadhali andika jina lako."_s;
    QTest::newRow("fill_all") << u"fill_all"_s << u"Please fill in all the fields."_s
                              << u"Tafadhali jaza sehemu zote."_s;
    QTest::newRow("password_rule")
        << u"password_rule"_s << u"At least 8 characters"_s << u"Angalau herufi 8"_s;
    QTest::newRow("role_admin") << u"role_admin"_s << u"Administrator"_s << u"Msimamizi"_s;
    QTest::newRow("role_charity_admin")
        << u"role_charity_admin"_s << u"Charity admin"_s << u"Msimamizi wa taasisi"_s;
    QTest::newRow("role_group_admin")
        << u"role_group_admin"_s << u"Group admin"_s << u"Msimamizi wa kikundi"_s;
    QTest::newRow("role_member") << u"role_member"_s << u"Member"_s << u"Mwanachama"_s;
    QTest::newRow("theme_system") << u"theme_system"_s << u"Same as my device"_s
                                  << u"Kama kifaa changu"_s;
    QTest::newRow("theme_light") << u"theme_light"_s << u"Light"_s << u"Mwanga"_s;
    QTest::newRow("theme_dark") << u"theme_dark"_s << u"Dark"_s << u"Giza"_s;
    QTest::newRow("status_pending") << u"status_pending"_s << u"Waiting"_s << u"Inasubiri"_s;
    QTest::newRow("status_verified")
        << u"status_verified"_s << u"Confirmed"_s << u"Imethibitishwa"_s;
    QTest::newRow("status_completed")
        << u"status_completed"_s << u"Completed"_s << u"Imekamilika"_s;
    QTest::newRow("status_rejected") << u"status_rejected"_s << u"Rejected"_s << u"Imekataliwa"_s;
    // The app's own texts.
    QTest::newRow("store_unavailable")
        << u"store_unavailable"_s << u"The computer's secure storage is not available right now."_s
        << u"Hifadhi salama ya kompyuta haipatikani kwa sasa."_s;
    QTest::newRow("store_sign_in_again")
        << u"store_sign_in_again"_s
        << u"The computer's secure storage is not available, so you will need to sign in again the next time you open Zawadio."_s
        << u"Hifadhi salama ya kompyuta haipatikani, kwa hiyo utahitaji kuingia tena utakapofungua Zawadio wakati ujao."_s;
    QTest::newRow("back") << u"back"_s << u"Back"_s << u"Rudi"_s;
}

void TranslationsTest::fixedTexts() {
    QFETCH(QString, key);
    QFETCH(QString, english);
    QFETCH(QString, swahili);

    // Compares against the raw table text through the same lookup that screens use. A key missing
    // from either table would come back as the bare key and fail here.
    QCOMPARE(i18n::tr(u"en"_s, key), english);
    QCOMPARE(i18n::tr(u"sw"_s, key), swahili);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include is required
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TranslationsTest)
#include "test_translations.moc"
