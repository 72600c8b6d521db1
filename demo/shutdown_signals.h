// Clean stop on SIGINT and SIGTERM: the signal handler only writes a byte to a pipe; the event
// loop reads it and quits.
#pragma once

class QCoreApplication;

// Returns false when the pipe or the handlers cannot be set up.
bool quitOnTerminationSignals(QCoreApplication& app);
