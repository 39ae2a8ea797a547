#pragma once
// The schema of the record database (records.db in the writable folder), brought up to date by
// numbered steps: PRAGMA user_version holds the last step applied, and each step runs in the same
// transaction as the new number, so a database is at one version or the next, never between. A step
// only adds (tables, columns); every row a database holds is kept. Whoever opens the database first
// (the statistics, or the desktop's record store) brings it up to date.
//
//   version 0  the players' records and the desktop's local profile
//   version 1  the local profile remembers whether it is signed in
//   version 2  the statistics: one row per finished game, one per deal
//
//   if (!RecordSchema::migrate(db)) ...  // logged by the caller; the database is left as it was

#include <sqlite3.h>

class RecordSchema {
  public:
    RecordSchema() = delete;

    static constexpr int kVersion = 2;

    // Applies the steps the database lacks. False when one fails (that step and the later ones are not
    // applied; the earlier ones stay). A database of a later version is left alone.
    static bool migrate(sqlite3* db);
    // The database's version; -1 when it cannot be read.
    static int version(sqlite3* db);
};
