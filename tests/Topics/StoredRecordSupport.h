#pragma once

// Loading hand-made option records of a classic topic: a record of any
// schema written as its int32 values after a fresh set's base part, and the
// check that a newer schema is refused as one from a more recent version.

#include <vector>

#include <QtGlobal>

// The options a fresh set of the class holds after loading the record
// (schema, then the ints); false when loading was refused.
bool loadStoredRecord(const char* className, qint32 schema, const std::vector<qint32>& ints,
                      std::vector<qint32>& options, std::vector<qint32>& dialogValues);
// Loading the record with the schema throws the future-version error.
bool refusesAsFutureVersion(const char* className, qint32 schema);
// Loads the record and expects both the options and the dialog's values to
// come out as expected.
void expectStoredRecordLoads(const char* className, qint32 schema, const std::vector<qint32>& ints,
                             const std::vector<qint32>& expected);
