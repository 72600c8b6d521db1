/*
 * Declares the three organisation test classes so that main.cpp can construct and run them. QTest
 * runs each class's private slots in order, calling init before and cleanup after each test, and
 * runs a test once for every row its _data slot adds.
 */
#pragma once

#include <QObject>

// The test classes of the organisation screens, run one after the other by main.cpp.
class DirectoryTest : public QObject {
    Q_OBJECT
private slots:
    // Reset the shared service's requests and handler before each test, and undo shared changes
    // after it.
    void init();
    void cleanup();
    void firstPageOfTheStartType();
    void typeSwitchKeepsTextAndEmptiesCategory();
    void categoryRowNeedsTwoCategories_data();
    void categoryRowNeedsTwoCategories();
    void followsStartTypeFromHome();
};

class OrgPageTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void membershipButton_data();
    void membershipButton();
    void joinAnswerSetsMembership_data();
    void joinAnswerSetsMembership();
    void joinWhenSignedOutSignsInFirst_data();
    void joinWhenSignedOutSignsInFirst();
    void failedJoinClearsFlagAndKeepsButton();
    void leaveAsksFirst_data();
    void leaveAsksFirst();
    void phoneShowsOneLeadingPlus_data();
    void phoneShowsOneLeadingPlus();
    void aboutText_data();
    void aboutText();
    void longTextRule_data();
    void longTextRule();
    void contactsInOrder();
    void manageOpensTheDashboard();
    void failedLoadThenRetry();
    void answerForClosedPageIsDropped();
};

class QrCodeTest : public QObject {
    Q_OBJECT
private slots:
    void sheetCodeDecodesToTheLink_data();
    void sheetCodeDecodesToTheLink();
    void smallestVersionAtLevelLow_data();
    void smallestVersionAtLevelLow();
    void savedPicturesDecodeAndCarryTheLink_data();
    void savedPicturesDecodeAndCarryTheLink();
    void pickedFormatAndTypedNameDecideTheFile_data();
    void pickedFormatAndTypedNameDecideTheFile();
    void copyLinkFillsClipboardClosesSheetAndSaysSo();
    void suggestedFileIsInPicturesOrHome();
};
