/*
 * Holds the announced version and download address that the update popup shows and opens.
 */
#include "pendingupdatestate.h"

QString CurrentVersion;
QString CurrentURL;
