/*
 * Declares the two Qt Test classes of the event screens. Each private slot is a test function, and
 * a slot ending in _data supplies the rows for the slot of the same name.
 */
#pragma once

#include <QObject>

// The test classes of the event screens, run one after the other by main.cpp.
class EventDirectoryTest : public QObject {
    Q_OBJECT
private slots:
    void firstRequestIsUpcomingPageOne();
    void segmentSwitchKeepsListUntilFirstPageArrives();
    void answerWithoutItemsIsAnEmptyPage();
};

class EventPageTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function.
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
