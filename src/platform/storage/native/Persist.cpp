/*
 * The web build copies to IndexedDB; here the call does nothing.
 */
#include "platform/storage/Persist.h"

void persistWrites() {}
