// What the program shows for each key the help documents quote, worked out by driving the
// activity as a student drives it (through LabSession) and by the lens equation: status
// lines and values as text, the rows a run records, the settings of a run, and the range a
// graph must hold.
#pragma once

#include "labsession.h"

#include <map>
#include <string>
#include <utility>

struct RecordedRun {
    bool zoom;
    std::map<int32_t, RecordedPoint> points;
};

// The lens systems the help's runs start from: the program's start values, and the zoom of
// Try this 2 (the object at the focal point of lens 1).
inline const Lenses StartValues{{200, 450, 200}, {400, 900, 1200}};
inline const Lenses ZoomExample{{200, -400, 250}, {200, 1000, 1100}};

struct Expected {
    std::map<std::string, std::string> text; // status lines and values
    std::map<std::string, RecordedRun> runs;
    std::map<std::string, Lenses> settings;
    std::map<std::string, std::pair<double, double>> ranges; // the M or PI a graph must hold
};

// Every key, computed once. ZOOMLENS_HELP_KEYS=1 in the environment lists them with their
// texts, which is what a help author quotes.
const Expected& HelpKeys();
