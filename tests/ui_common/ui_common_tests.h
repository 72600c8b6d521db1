/*
 * Declares the test classes of the shared components as QObjects whose private slots QTest runs in
 * the order they are declared. A slot ending in _data fills the rows for the slot of the same
 * name, and init, cleanup and cleanupTestCase run before each test, after each test, or after the
 * whole class. All classes run in one program, so a class that changes something global, such as
 * the registered launcher or the theme mode, sets it again in init or removes it in
 * cleanupTestCase.
 */
#pragma once

#include <QObject>

// The test classes of the shared components, run one after the other by main.cpp.
class FormatTest : public QObject {
    Q_OBJECT
private slots:
    // Each _data slot adds the columns and named rows that the following slot fetches with QFETCH,
    // and that slot runs once per row.
    void money_data();
    void money();
    void wholeMoney_data();
    void wholeMoney();
    void dateText_data();
    void dateText();
    void dayMonth_data();
    void dayMonth();
    void isWide_data();
    void isWide();
    void badgeLabel_data();
    void badgeLabel();
    void displayFormats_data();
    void displayFormats();
    void orgLines_data();
    void orgLines();
};

// init registers a new recording launcher before every test, and cleanupTestCase unregisters it
// once all tests have run.
class LinksTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();
    void handsOn_data();
    void handsOn();
    void contactCarriesOnlyTheAddress_data();
    void contactCarriesOnlyTheAddress();
    void nothingHappensWithoutLauncher();
};

class LogLimitTest : public QObject {
    Q_OBJECT
private slots:
    void shortened_data();
    void shortened();
    void warningsReachTheLogShortened();
};

class MessagesTest : public QObject {
    Q_OBJECT
private slots:
    void everyMessageReplacesTheShownOne();
    void messageGoesAfterItsTime();
};

class ApiLoaderTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void failureThenRetryThenContent();
    void reloadKeepsContentWhenItFails();
    void reloadReplacesAnswerAndCanBeAwaited();
    void loadsOncePerCreation();
    void endedSession_data();
    void endedSession();
    void patchChangesOnlyAHeldAnswer_data();
    void patchChangesOnlyAHeldAnswer();
    void lateAnswerForDeletedLoaderChangesNothing();
    void backOnlineRetriesTheConnectionErrorOnce_data();
    void backOnlineRetriesTheConnectionErrorOnce();
};

// init sets the system look to light and the mode to System before each test, because the mode
// lives in the shared application state and would otherwise carry over.
class ThemeTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void followsThemeMode_data();
    void followsThemeMode();
    void fadesToNewTheme();
    void asksTheSystemWheneverTheThemeIsDecided();
    void contrastRatios_data();
    void contrastRatios();
    void readableColours_data();
    void readableColours();
    void focusRingStandsOut_data();
    void focusRingStandsOut();
};

// The paged record list of the list screens and what their body shows.
class RecordListTest : public QObject {
    Q_OBJECT
private slots:
    void pages_data();
    void pages();
    void cellsReadTheirRecords();
    void answers_data();
    void answers();
    void viewState_data();
    void viewState();
};

// Where a name typed into the app's own save dialog saves.
class FileChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void resolve_data();
    void resolve();
};

class ShapedPictureTest : public QObject {
    Q_OBJECT
private slots:
    void croppedPart_data();
    void croppedPart();
    void outline_data();
    void outline();
};

class GradientCardTest : public QObject {
    Q_OBJECT
private slots:
    void diagonalPosition_data();
    void diagonalPosition();
    void triangles_data();
    void triangles();
    void coloursArePremultiplied();
    void nothingForAnEmptyCard();
};

// networkAccess checks the network manager that the image factory makes. Asked on a thread of its
// own, the factory lowers that thread to the picture priority; asked on the interface thread, it
// leaves the priority alone. In both cases the manager must refuse less safe redirects and give up
// after 30 seconds.
class ImageNetworkTest : public QObject {
    Q_OBJECT
private slots:
    void networkAccess_data();
    void networkAccess();
    void picturesFetchedOncePerSession_data();
    void picturesFetchedOncePerSession();
    void answerStillArrivingOutlivesKeptBytes_data();
    void answerStillArrivingOutlivesKeptBytes();
};

class PictureTurnTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void dueOnceInSight_data();
    void dueOnceInSight();
};

class RoundedSurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void parts_data();
    void parts();
    void cornerColoursArePremultiplied();
    void nothingForAnEmptyCard();
};
