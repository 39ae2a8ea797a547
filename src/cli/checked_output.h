#pragma once
// Output that is known to have arrived. stdio keeps a failed write to itself (a full disk, a closed
// pipe, /dev/full) until the stream is flushed or closed, so a program that ends without looking
// reports success for output it lost. These flush the stream, look, and on a failure tell standard
// error in the GNU form, so the program can exit with a failure:
//
//   trix-sim: write error: No space left on device            (standard output)
//   trix-sim: write error: games.jsonl: No space left on device

#include <cstdio>
#include <string>

namespace cli {

// Tells standard error that a write to `name` (empty: standard output) failed with `error` (an errno
// value; 0 when the reason is not known).
void reportWriteError(const std::string& program, const std::string& name, int error);

// Flushes `file`; false, with the message on standard error, when anything written to it so far was
// lost. `name` names the file in the message; empty for standard output.
bool flushOutput(std::FILE* file, const std::string& program, const std::string& name = {});

// Flushes and closes `file` (standard output too: the last thing a program does with it); false, with
// the message, when anything written to it was lost.
bool closeOutput(std::FILE* file, const std::string& program, const std::string& name = {});

}  // namespace cli
