#!/usr/bin/env bash
# The folders whose code holds texts the user reads: every layer and the program.
echo text fs gfx stroke toolkit controls picture window disk shell app
