#pragma once

// Registers the two fonts bundled in the program under the family names the
// pages use, "CoolCrayon" and "Ezra". Returns false if one is missing.
bool registerCourseFonts();
