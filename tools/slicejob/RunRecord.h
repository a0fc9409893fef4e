#pragma once

#include <QString>

// The temporaries a driver run makes (the slice's temporary G-code, the temporary file
// beside an output, printjob's work folder), named in a record file in the driver's data
// folder, `<program>-run-XXXXXX`, that the run holds locked (flock) while the record
// names anything. A run that ends any way but SIGKILL takes its temporaries and its
// record away itself; one that SIGKILL ended leaves both, and the record's lock goes with
// the process. A later run of the same driver (removeStale) then knows the record for
// one whose run has ended, since it can lock it, and takes away what it names, each only
// while it is still the very file or folder the run made (for the slice's temporary
// G-code: a file of that name in the very folder the record lies in, however a path spells
// that folder). A record another run holds locked is never touched, and a record is never
// emptied while it names something: it is rewritten beside itself and renamed over.
namespace RunRecord {

// Takes away what the records of this driver's ended runs name, then those records.
void removeStale();

// While one lives, this run's record names path: a file or folder that exists already
// (known then by its device and inode), or the slice's temporary G-code, which the
// slice makes later in the data folder. The record is made with the first one, and
// removed when the last goes. An empty path names nothing.
class Entry {
public:
  explicit Entry(const QString& path);
  ~Entry();
  Entry(const Entry&) = delete;
  Entry& operator=(const Entry&) = delete;

private:
  int id;
};

// Removes this run's record, for a run that ends at once (DriverEnd::endAtOnce) once it
// has taken its temporaries away; a signal handler may call it.
void removeNow();

}  // namespace RunRecord
