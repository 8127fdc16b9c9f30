// The steps of a measurement file's reading and parsing. A file of many
// spectra takes a second or more to read and parse, all on the window's
// thread; the reader and the parser stop between their pieces and tell the
// one watching (the application's progress), which answers a screen
// reader's requests, paints and lets Cancel through there, as a load's
// progress does between its items. Without a watcher the steps cost a
// counter.
#pragma once
#include <cstddef>
#include <string>

namespace ImportSteps {

// The part of a file's import a step lies in: the reading (and decoding)
// of its bytes, the passes over its text before the parse (its frame, the
// search for its tags, the check of its rows' fields), the parse.
enum class Stage { Reading, Framing, Parsing };

// Thrown from step() once the watcher gave the import up (Cancel, or the
// program asked to end): the import stops at once, leaving nothing of the
// file in the import arrays and saying nothing.
struct Cancelled {};

class Watcher {
public:
    virtual ~Watcher() = default;
    // One file's reading begins (its display name).
    virtual void begin(const std::string& fileName) = 0;
    // `done` of the stage's `total` is finished; false: give the import up.
    virtual bool step(Stage stage, std::size_t done, std::size_t total) = 0;
    // The file's reading and parsing ended (done, refused or given up).
    virtual void end() = 0;
};

// The one watching every import (nullptr: none); the caller keeps it.
void watch(Watcher* watcher);

// One file's import, from its reading to its arrays: tells the watcher its
// begin and its end (an import within another is the outer one's).
class Reading {
public:
    explicit Reading(const std::string& fileName);
    ~Reading();
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

private:
    Watcher* watcher_;
};

// Between two pieces of a reading or of a parse's pass: tells the watcher
// of the import running, if any, every so many calls (each piece is short);
// throws Cancelled once it gave the import up.
void step(Stage stage, std::size_t done, std::size_t total);
// After a piece as long as many steps (a row of a large array made): tells
// the watcher now, as step() tells it every so many calls.
void longStep(Stage stage, std::size_t done, std::size_t total);

}  // namespace ImportSteps
