/*
 * Declares the three QtTest suites for the account screens: the registration wizard, sign-in, and
 * the account tab. QtTest treats each private slot as a test function, and a slot with a matching
 * _data slot runs once for every row that slot adds. The bodies live in the matching test_*.cpp
 * files.
 */
#pragma once

#include <QObject>

// The test classes of the account screens, run one after the other by main.cpp.
class RegisterTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before every test function, so each case starts from the state that init
    // sets up rather than from the state the previous case left behind.
    void init();
    void walkThroughByPhone();
    void sendByEmailWithoutTarget();
    void fillAll_data();
    void fillAll();
    void failures_data();
    void failures();
    void restartThenSendAgainEmptiesCode();
    void codeField_data();
    void codeField();
    void sixthDigitWhileResendIsOutStartsNothing();
    void changeContactSendsNothing();
    void closedWizardStillSignsIn();
    void answerAfterCloseIsDropped();
};

class SignInTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void signsInAndCloses();
    void failureShowsServiceMessage_data();
    void failureShowsServiceMessage();
    void secondSubmitWhileOutSendsNothing();
    void leavingWhileOutThenSuccess();
    void registrationFromSignIn_data();
    void registrationFromSignIn();
    void forgotPasswordOpensServicePage();
};

// Covers the account tab controller, the settings pickers and the organisation summary.
class AccountTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void initials_data();
    void initials();
    void roles_data();
    void roles();
    void contactLine_data();
    void contactLine();
    void sections_data();
    void sections();
    void settingsLabels_data();
    void settingsLabels();
    void helpLinks_data();
    void helpLinks();
    void activityRowsOpenTheirPages();
    void pickersOpenAsSheets();
    void choosingCurrentValueStillSets();
    void signOutAsksFirst_data();
    void signOutAsksFirst();
    void myOrgLines_data();
    void myOrgLines();
    void myOrgWithoutOrg();
};
