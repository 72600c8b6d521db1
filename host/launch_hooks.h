#pragma once

class QQuickView;

namespace zawadio {

class FirstFrameReveal;

// Switches for measuring and testing the program's start, read from the environment:
//   ZAWADIO_REPORT_FIRST_FRAME=1      print "first-frame-ms <N>" on standard error when the first
//                                     frame is on the screen (N: milliseconds since the process
//                                     started);
//   ZAWADIO_REPORT_SHELL_LOADED=1     print "shell-loaded-ms <N>" on standard error when the
//                                     first frame is on the screen that was drawn after the
//                                     interface's root said it is loaded (its `shellLoaded`
//                                     property: the tabs have their first answers);
//   ZAWADIO_QUIT_AFTER_FIRST_FRAME=1  close the window once its first frame is on the screen,
//                                     or, with the switch above, once the loaded shell is;
//   ZAWADIO_QUIT_DELAY_MS=<N>         with the above, keep the window open N ms longer first.
// Without them nothing changes.
void installLaunchHooks(FirstFrameReveal* reveal, QQuickView* window);

} // namespace zawadio
