# processx, which the tests use to start processes, passes SIGCHLD on to parallel's
# handler, so that parallel hears when the children it forked end.
Sys.setenv(PROCESSX_NOTIFY_OLD_SIGCHLD = "true")

library(testthat)
library(quarn)

test_check("quarn")
