# The qmllint test where its tools are missing: fails, naming what to install.
message(FATAL_ERROR "the QML check cannot run: ${MISSING} is not installed")
