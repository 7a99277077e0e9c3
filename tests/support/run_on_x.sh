#!/bin/sh
# Runs a test on the X server xvfb-run started for it, under a window manager (openbox)
# as on a desktop. The test waits for the window manager before it starts.
openbox --sm-disable >/dev/null 2>&1 &
exec "$@"
