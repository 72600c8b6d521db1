#pragma once

#include <QObject>

// The test classes of the event screens, run one after the other by main.cpp.
class EventsControllerTest : public QObject {
    Q_OBJECT
private slots:
    void firstRequestIsUpcomingPageOne();
    void searchWaitsForTheLastEdit_data();
    void searchWaitsForTheLastEdit();
    void segmentSwitchKeepsListUntilFirstPageArrives();
    void showMoreAppendsAndRefreshReplaces();
    void failureOnPageTwoKeepsTheItems();
    void failureOnFirstPageShowsErrorUntilRetry();
    void answerWithoutItemsIsAnEmptyPage();
    void answerAfterControllerIsGoneIsDropped();
};

class EventPageTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void figuresAndBar_data();
    void figuresAndBar();
    void buttonStates_data();
    void buttonStates();
    void linesAboutAndOrganiser_data();
    void linesAboutAndOrganiser();
    void signedOutUserWhoBacksOutSendsNothing();
    void signedOutUserSignsInThenIsRegistered();
    void refusedRegistrationSaysWhyAndFreesTheButton();
    void copyLink_data();
    void copyLink();
    void failedFirstLoadThenTryAgain();
};
