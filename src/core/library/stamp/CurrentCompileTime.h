// -------------------
// AUTO GENERATED FILE
// -------------------
#pragma once

// Holds the stamp that CompileTimeChecker compares and replaces; hand edits do not last.
struct CurrentCompileTime {
    static constexpr const char* Time = "04/20/2015 10:27:40";
};
