// Makes what was written so far outlast the program: natively nothing more to do (a
// write is on disk once flushed); in a browser the files live in memory, mounted over
// IndexedDB, and are copied there now, so a tab closed later loses nothing acknowledged.
#pragma once

void persistWrites();
