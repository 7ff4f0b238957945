#pragma once

#include "tool_support.h"

// Checks the database against everything the program relies on and prints
// each finding on standard output: "error: " for what breaks a screen or a
// unit, "warning: " for what is odd but harmless. Also prints the length of
// every unit's exam list and which puzzles build. Returns the number of
// errors.
int checkDatabase(const ToolDatabase &db);
