/*
 * Declares the three test classes that main.cpp creates and runs, while their slot bodies are
 * defined in the test sources. These declarations must match the ones in each source exactly,
 * since both describe the same class. Each private slot is one Qt Test function, a slot ending in
 * _data feeds rows to its namesake, and init runs before each function.
 */
#pragma once

#include <QObject>

// The test classes of the activity screens, run one after the other by main.cpp.
class EditorTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void profileSendsTrimmedValues_data();
    void profileSendsTrimmedValues();
    void passwordSentAsTyped();
    void failureKeepsTheForm_data();
    void failureKeepsTheForm();
    void secondSaveWhileOutSendsNothing();
    void leavingWhileOutStillUpdatesTheUser();
};

// ListTest covers the notification, donation and organisation lists and their record helpers.
class ListTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void markReadOnlyWhileUnread_data();
    void markReadOnlyWhileUnread();
    void reloadAfterMarkingSendsNoSecondMark();
    void readFlag_data();
    void readFlag();
    void itemsOfTheAnswer_data();
    void itemsOfTheAnswer();
    void donationTile_data();
    void donationTile();
    void donationWithoutOrgOpensNothing();
    void notificationLinks_data();
    void notificationLinks();
    void orgListReloadsWhenThePageCloses();
    void findCharityShowsTheDirectory();
    void totalOfTheAnswer();
};

class DonationsFileTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cells_data();
    void cells();
    void days_data();
    void days();
    void wholeFile();
    void headerInSwahili();
    void exportWritesTheFile();
    void exportThatCannotWriteSaysSo();
};
