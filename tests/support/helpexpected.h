// What the program shows for each key the help documents quote, worked out by driving the
// optics model as the window does (through BenchSession) and by the lens equation: status
// lines and values as text, the rows a run records, the settings of a run, and the range a
// graph must hold.
#pragma once

#include "benchsession.h"

#include <map>
#include <string>
#include <utility>

struct RecordedRun {
    bool zoom;
    std::map<int32_t, RecordedPoint> points;
};

struct Expected {
    std::map<std::string, std::string> text; // status lines and values
    std::map<std::string, RecordedRun> runs;
    std::map<std::string, Lenses> settings;
    std::map<std::string, std::pair<double, double>> ranges; // the M or PI a graph must hold
};

// Every key, computed once. ZOOMLENS_HELP_KEYS=1 in the environment lists them with their
// texts, which is what a help author quotes.
const Expected& HelpKeys();
